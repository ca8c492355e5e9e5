// The rankings window: three tabs (daily, weekly, monthly), each fetched from the web service
// once per menu visit and filled with the time left, the player's own row and the ranked rows.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/TopListElemani.h"
#include "game/web/WebServis.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Registry.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

// Entry `i` of a scene list, or null when the scene gave fewer.
template <class T>
T* Sekme(const std::vector<T*>& liste, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < liste.size() ? liste[static_cast<std::size_t>(i)] : nullptr;
}

bool SekmeGecerli(int i) { return i >= 0 && i < ArayuzYonetim::kSiralamaSekmeSayisi; }

// Cuts at each separator and keeps empty parts: "a;;b" gives "a", "" and "b", a closing separator
// gives an empty last part, and an empty text gives one empty part. The parts are views into the
// given text, so that text must outlive them.
std::vector<std::string_view> Bol(std::string_view metin, char ayrac) {
  std::vector<std::string_view> parcalar;
  std::size_t bas = 0;
  for (std::size_t i = metin.find(ayrac); i != std::string_view::npos; i = metin.find(ayrac, bas)) {
    parcalar.push_back(metin.substr(bas, i - bas));
    bas = i + 1;
  }
  parcalar.push_back(metin.substr(bas));
  return parcalar;
}

// A whole decimal number (an optional '-', then digits only, blanks and line ends around it).
std::optional<int64_t> TamSayi(std::string_view s) {
  auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && bosluk(s.front())) s.remove_prefix(1);
  while (!s.empty() && bosluk(s.back())) s.remove_suffix(1);
  // Blanks alone or a lone minus sign are no number.
  if (s.empty() || s == "-") return std::nullopt;
  int64_t v = 0;
  auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The parse must end exactly at the last character, so "12a" and "12 34" are refused although
  // they begin with digits. A value too large for 64 bits comes back as an error and is refused as
  // well.
  if (hata != std::errc() || son != s.data() + s.size()) return std::nullopt;
  return v;
}

// Clamps instead of letting the cast wrap: 3000000000 becomes 2147483647, so a huge value from the
// server can't turn negative.
int IntSiniri(int64_t v) {
  constexpr int64_t kEnAz = std::numeric_limits<int>::min(), kEnCok = std::numeric_limits<int>::max();
  return static_cast<int>(v < kEnAz ? kEnAz : v > kEnCok ? kEnCok : v);
}

// One medal (places 1 to 3) or the place label shown, the other three hidden.
void SiraGoster(plat::Object* satir, int sira, std::string_view siraEtiketi) {
  static constexpr const char* kMadalyalar[3] = {"AltinMadalya", "GumusMadalya", "BronzMadalya"};
  // Place 2 shows only the second medal. Each medal is switched on or off every time, because the
  // row may still show an earlier state.
  for (int m = 0; m < 3; ++m) Goster(ArayuzYonetim::BaskasindaBulIceren(satir, kMadalyalar[m]), sira == m + 1);
  // Places below 1 count as unplaced and get the label too, so 0 and 4 both show the number
  // instead of a medal.
  Goster(ArayuzYonetim::BaskasindaBulIceren(satir, siraEtiketi), sira < 1 || sira > 3);
}

void ResimGoster(plat::Object* o, const Resim& resim) {
  if (auto* img = o ? o->GetComponent<plat::Image>() : nullptr) img->SetSprite(resim);
}

// A reply read before anything is written: the time left, the own entry, and the ranked rows.
struct SiralamaYanitVerisi {
  int64_t kalanSaniye = 0;
  std::string kupa;
  int sira = 0;
  // The parts point into the reply text, not into this struct, so the reply string has to stay
  // alive while the rows are read.
  std::vector<std::string_view> parcalar;  // the whole reply split at ';'
};

// Reads "3600;250:12;x:900:y" as 3600 seconds left, trophies "250", own place 12 and one ranked
// entry at index 2. The ranked entries aren't checked here; ToplistVerileriniAl skips the bad ones
// one by one. If the time or the own place can't be read, the whole reply counts as unreadable.
std::optional<SiralamaYanitVerisi> YanitiOku(std::string_view yanit) {
  SiralamaYanitVerisi v;
  v.parcalar = Bol(yanit, ';');
  if (v.parcalar.size() < 2) return std::nullopt;
  const auto kalan = TamSayi(v.parcalar[0]);
  if (!kalan) return std::nullopt;
  const auto kendi = Bol(v.parcalar[1], ':');
  if (kendi.size() < 2) return std::nullopt;
  const auto sira = TamSayi(kendi[1]);
  if (!sira) return std::nullopt;
  v.kalanSaniye = *kalan;
  // The trophies stay text and are never parsed, so their format can't make the reply fail.
  v.kupa = std::string(kendi[0]);
  v.sira = IntSiniri(*sira);
  return v;
}

}  // namespace

// Ties each method to the name it is called by, so a name here must stay the same as the one its
// callers use, even if the method is renamed. The last line registers the row component that
// ToplistVerileriniAl and the report look up on each row.
void ArayuzYonetim::ToplistCagrilariniKaydet(plat::ComponentRegistry& reg) {
  reg.RegisterMethod<ArayuzYonetim>("ToplistTiklandi", &ArayuzYonetim::ToplistTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("ToplistPencereKapat", &ArayuzYonetim::ToplistPencereKapat);
  reg.RegisterMethod<ArayuzYonetim>("TopListTabiTiklandi", &ArayuzYonetim::TopListTabiTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("RateYildizTiklandi", &ArayuzYonetim::RateYildizTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("RateGonderTiklandi", &ArayuzYonetim::RateGonderTiklandi);
  reg.RegisterMethod<ArayuzYonetim>("RewiewKapat", &ArayuzYonetim::RewiewKapat);
  reg.Register<TopListElemani>();
}

// Opens on tab 0 each time, whichever tab was shown last. Going through the tab handler also
// starts that tab's fetch if it is still needed.
void ArayuzYonetim::ToplistTiklandi() {
  Goster(toplistPencereGo, true);
  TopListTabiTiklandi(0);
}

// Only hides the window. Running fetches go on and the loaded flags stay, so opening it again
// doesn't fetch a loaded tab twice.
void ArayuzYonetim::ToplistPencereKapat() { Goster(toplistPencereGo, false); }

void ArayuzYonetim::TopListTabiTiklandi(int tiklananTab) {
  // The number indexes the per-tab arrays below, so it is checked before the cast.
  if (!SekmeGecerli(tiklananTab)) return;
  const auto k = static_cast<std::size_t>(tiklananTab);
  // One fetch per tab at a time: the loaded flag is set only by a reply's first row, so a tab
  // selected again while its reply is out must not ask a second time.
  if (!topListYuklendi[k] && !topListRutinleri[k]) {
    // Counts requests, not replies; the report shows it as "fetches".
    ++topListIstekSayilari[k];
    topListRutinleri[k] = StartRoutine(ToplistVerileriniAl(tiklananTab));
  }
  const plat::Vector4 pasif(74.f / 255.f, 172.f / 255.f, 247.f / 255.f, 1.f);
  // Every tab is switched off first and the chosen one on afterwards, so exactly one tab is lit
  // without remembering which was open before.
  for (int i = 0; i < kSiralamaSekmeSayisi; ++i) {
    Goster(Sekme(topListKalanSureMetinGOlar, i), false);
    Goster(Sekme(topListScroll, i), false);
    Goster(Sekme(topListTabFokuslar, i), false);
    if (plat::Text* t = Sekme(topListTabMetinler, i)) t->color = pasif;
  }
  Goster(Sekme(topListScroll, tiklananTab), true);
  Goster(Sekme(topListTabFokuslar, tiklananTab), true);
  Goster(Sekme(topListKalanSureMetinGOlar, tiklananTab), true);
  if (plat::Text* t = Sekme(topListTabMetinler, tiklananTab)) t->color = plat::Vector4(1.f, 1.f, 1.f, 1.f);
}

// Fetches one ranking and fills its tab. Nothing on screen changes until the reply has been read
// in full, so a failed request leaves the loading sign up and the loaded flag off. The tab number
// must be valid; TopListTabiTiklandi checks it.
plat::Routine ArayuzYonetim::ToplistVerileriniAl(int topListTuru) {
  const auto k = static_cast<std::size_t>(topListTuru);
  plat::HttpHandle istek = web::SiralamaIste(topListTuru);
  co_await web::YanitBekle(istek);
  const std::optional<std::string> yanit = istek ? web::SiralamaYaniti(*istek) : std::nullopt;
  // The reply is already held as a string of its own, so the request can be released before the
  // rows are built.
  istek.reset();
  // A reply that cannot be read as a list is a failure like any other: the tab stays loading.
  const std::optional<SiralamaYanitVerisi> veri = yanit ? YanitiOku(*yanit) : std::nullopt;
  if (!veri) co_return;

  Goster(Sekme(topListYukleniyorGO, topListTuru), false);
  plat::Object* kendiSatir = Sekme(topListOyuncuListeElemani, topListTuru);
  Goster(kendiSatir, true);

  // The seconds left become a moment on the game clock, so the remaining time can be worked out
  // later. With 3600 seconds left at clock 100.4, the refresh moment is 3700 and the text is made
  // from 3599.6.
  const int64_t simdi = static_cast<int64_t>(plat::Mathf::Round(plat::Time::time));
  topListGuncellemeZamanlari[k] = IntSiniri(veri->kalanSaniye + simdi);
  Yaz(Sekme(topListKalanSureMetinler, topListTuru),
      KalanSureyiMetneDonustur(static_cast<float>(static_cast<double>(topListGuncellemeZamanlari[k]) -
                                                  static_cast<double>(plat::Time::time))));

  // Zero stands for no place: TopListeleriSifirla writes it and the report turns it into an empty
  // value.
  topListOyuncuSiralari[k] = veri->sira;
  SiraGoster(kendiSatir, veri->sira, "OyuncuSira");
  plat::Object* siraMetni = BaskasindaBulIceren(kendiSatir, "OyuncuSira");
  // Written even for places 1 to 3, where SiraGoster has just hidden this label behind a medal.
  MetinYaz(siraMetni, std::to_string(veri->sira));
  // The trophies come from the server: shown exactly as received.
  if (plat::Object* kupa = BaskasindaBulIceren(kendiSatir, "OyuncuKupaSayisi"))
    if (auto* t = kupa->GetComponent<plat::Text>()) {
      // With rich text off, tags in the received text appear as plain characters instead of
      // changing its look.
      t->supportRichText = false;
      t->SetText(veri->kupa);
    }
  ResimGoster(BaskasindaBulIceren(kendiSatir, "OyuncuBayrak"), oyuncuBayrak);
  MetinYaz(BaskasindaBulIceren(kendiSatir, "OyuncuNick"), KarakterDonustur(oyuncuIsim));

  plat::Object* kapsayici = Sekme(topListListeKapsayici, topListTuru);
  plat::Scene* sahne = object() ? object()->scene() : nullptr;
  // Parts 0 and 1 are the time and the own entry, so the ranked rows start at 2.
  for (std::size_t p = 2; p < veri->parcalar.size(); ++p) {
    const auto alanlar = Bol(veri->parcalar[p], ':');
    // An entry needs name, score and flag. This also passes over the empty part left by a closing
    // ';'.
    if (alanlar.size() < 3) continue;
    // Without a template, a container or a scene no further row can be made either, so the loop
    // ends instead of trying the next entry.
    if (!topListElemaniOrnek || !kapsayici || !sahne) break;
    plat::Object* satir = sahne->Instantiate(topListElemaniOrnek, kapsayici);
    if (!satir) break;
    satir->transform().SetLocalScale(plat::Vector3(1.f));
    // The place follows from the position in the reply: part 2 is place 1, part 5 is place 4. A
    // skipped entry keeps its place, so the rows after it don't move up.
    const int sira = static_cast<int>(p) - 1;
    SiraGoster(satir, sira, "SiralamaMetin");
    if (auto* eleman = satir->GetComponent<TopListElemani>())
      eleman->VerileriDegistir(std::to_string(sira), KarakterDonustur(alanlar[0]), std::string(alanlar[1]));
    ResimGoster(BaskasindaBulIceren(satir, "Bayrak"), BayrakDondur(std::string(alanlar[2])));
    // Set once a row really exists. A reply with no usable row leaves the tab marked as not
    // loaded.
    topListYuklendi[k] = true;
  }
}

// Puts every tab back to its state before the first fetch, so the next selection asks again. The
// request counters and refresh moments keep their values.
void ArayuzYonetim::TopListeleriSifirla() {
  for (int i = 0; i < kSiralamaSekmeSayisi; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A fetch still out asked for the old nickname: it goes, and its post with it.
    KorutinDurdur(topListRutinleri[k]);
    // The handle must be emptied too, since TopListTabiTiklandi starts no fetch while it still
    // looks taken.
    topListRutinleri[k] = {};
    topListYuklendi[k] = false;
    topListOyuncuSiralari[k] = 0;
    if (plat::Object* kap = Sekme(topListListeKapsayici, i))
      for (plat::Object* satir : kap->children())
        if (plat::Scene* s = satir->scene()) s->Destroy(satir);
    // Undoes what ToplistVerileriniAl did on success: the loading sign returns and the own row
    // hides until a new reply fills it.
    Goster(Sekme(topListYukleniyorGO, i), true);
    Goster(Sekme(topListOyuncuListeElemani, i), false);
  }
}

// Reports what the rows actually show, read back from their texts and images and not from the
// reply. Whatever is missing becomes an empty value, so a missing text can be told from an empty
// one.
void ArayuzYonetim::ToplistRaporunaEkle(plat::ReportValue& web) const {
  using plat::ReportValue;
  ReportValue sekmeler = ReportValue::Array();
  for (int i = 0; i < kSiralamaSekmeSayisi; ++i) {
    const auto k = static_cast<std::size_t>(i);
    ReportValue sekme = ReportValue::Object();
    sekme.Set("loaded", topListYuklendi[k]);
    ReportValue satirlar = ReportValue::Array();
    if (plat::Object* kap = Sekme(topListListeKapsayici, i))
      for (plat::Object* satir : kap->children()) {
        // A row removed by TopListeleriSifirla may still hang under the container, and it must not
        // be counted.
        if (satir->destroyed()) continue;
        ReportValue r = ReportValue::Object();
        const auto* e = satir->GetComponent<TopListElemani>();
        r.Set("place", e && e->siralamaMetin ? ReportValue(e->siralamaMetin->text()) : ReportValue());
        r.Set("nick", e && e->isimMetin ? ReportValue(e->isimMetin->text()) : ReportValue());
        r.Set("score", e && e->puanMetin ? ReportValue(e->puanMetin->text()) : ReportValue());
        // Stays empty when no medal is active, as for places from 4 on, and is then reported as an
        // empty value.
        std::string madalya;
        for (const char* m : {"AltinMadalya", "GumusMadalya", "BronzMadalya"})
          if (plat::Object* o = BaskasindaBulIceren(satir, m); o && o->activeSelf()) madalya = m;
        r.Set("medal", madalya.empty() ? ReportValue() : ReportValue(madalya));
        const plat::Object* bayrak = BaskasindaBulIceren(satir, "Bayrak");
        const auto* img = bayrak ? bayrak->GetComponent<plat::Image>() : nullptr;
        r.Set("flag", img ? ReportValue(img->spriteName()) : ReportValue());
        satirlar.Push(std::move(r));
      }
    sekme.Set("rows", std::move(satirlar));
    sekme.Set("ownPlace", topListOyuncuSiralari[k] != 0 ? ReportValue(topListOyuncuSiralari[k]) : ReportValue());
    const plat::Text* kalan = Sekme(topListKalanSureMetinler, i);
    sekme.Set("remaining", kalan ? ReportValue(kalan->text()) : ReportValue());
    sekme.Set("fetches", topListIstekSayilari[k]);
    sekme.Set("fetching", static_cast<bool>(topListRutinleri[k]));
    sekme.Set("refreshAt", topListGuncellemeZamanlari[k]);
    sekmeler.Push(std::move(sekme));
  }
  web.Set("rankings", std::move(sekmeler));
  web.Set("rankingsShown", toplistPencereGo ? ReportValue(toplistPencereGo->activeSelf()) : ReportValue());
}

}  // namespace game
