/*
 * Builds two sections of the run report as value trees. The "menu" section joins the stored
 * profile, the static hand-over to the match and, when a menu is active, that menu's own
 * additions; the "web" section lists what was recorded as sent, plus the rankings and the rating
 * data. GenelRaporBolumleriniKur registers the builder functions and not finished values, so the
 * data is read when the report calls them. Profile keys and hand-over entries without a value are
 * written as empty values, which keeps the shape of the report steady.
 */
#include "game/OyunRaporu.h"

#include "game/menu/ArayuzYonetim.h"
#include "game/web/GonderimKaydi.h"
#include "platform/core/Report.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {

using plat::ReportValue;

// Selects the typed getter used in Profil, so it has to agree with the type the key is stored
// with; PrepareMatchLaunch, for example, stores OyunModu as an int and TutorialTamamlandi as a
// bool.
enum class Tur { Int, Bool, Text };
struct Anahtar {
  const char* isim;
  Tur tur;
};

// The encrypted keys the match controller, its fighter set-up, end screens, settings and the
// tutorial read or write, and the keys a headless start stores for the menu.
constexpr Anahtar kSifreliAnahtarlar[] = {
    {"OyunModu", Tur::Int},           {"OyunZorlugu", Tur::Int},
    {"SeciliKarakterNo", Tur::Int},   {"TutorialTamamlandi", Tur::Bool},
    {"OyunBitirmeSayisi", Tur::Int},  {"Mod1OyunBitirmeSayisi", Tur::Int},
    {"YZZorluk", Tur::Int},           {"OldurulenSonBoss", Tur::Int},
    {"OyuncuXP", Tur::Int},           {"OyuncuSeviye", Tur::Int},
    {"YeniSeviye", Tur::Int},         {"Para", Tur::Int},
    {"Kristal", Tur::Int},            {"Efektler", Tur::Bool},
    {"Muzikler", Tur::Bool},          {"AdaptifKamera", Tur::Bool},
    {"OyunAmaciTamamTiklandi", Tur::Bool}, {"SeciliDil", Tur::Text},
    {"GenelYeteneklerString", Tur::Text},  {"GunlukGorevler", Tur::Text},
    {"HaftalikGorevler", Tur::Text},
    // The menu shell's.
    {"YoncaSayisi", Tur::Int},        {"KitapSayisi", Tur::Int},
    {"EnvanterTutorialAsama", Tur::Int}, {"YeniGorevVar", Tur::Bool},
    {"VerilenRate", Tur::Bool},
};
// Plain keys whose presence alone counts.
constexpr const char* kDuzAnahtarlar[] = {"GeceGunduzAciklamaKapatildi", "YaratiklariOldurAciklamaKapatildi",
                                          "IlkKarakterSecimiYapildi"};

// An unset key is reported as an empty value, which tells it apart from a stored 0, false or empty
// text. A new key needs only a row in the table above.
ReportValue Profil() {
  auto& sec = plat::prefs::Secure();
  auto& duz = plat::prefs::Plain();
  ReportValue v = ReportValue::Object();
  for (const auto& a : kSifreliAnahtarlar) {
    if (!sec.HasKey(a.isim)) {
      v.Set(a.isim, ReportValue());
      continue;
    }
    switch (a.tur) {
      case Tur::Int: v.Set(a.isim, sec.GetInt(a.isim)); break;
      case Tur::Bool: v.Set(a.isim, sec.GetBool(a.isim)); break;
      case Tur::Text: v.Set(a.isim, sec.GetString(a.isim)); break;
    }
  }
  // A key that is set is reported with its int value, an unset one as empty.
  for (const char* a : kDuzAnahtarlar) v.Set(a, duz.HasKey(a) ? ReportValue(duz.GetInt(a)) : ReportValue());
  return v;
}

// Takes any range whose elements a ReportValue can be built from; an empty range gives an empty
// array.
template <class Dizi>
ReportValue Liste(const Dizi& d) {
  ReportValue v = ReportValue::Array();
  for (const auto& x : d) v.Push(ReportValue(x));
  return v;
}

}  // namespace

// Reads only static members, so it works with no menu object alive. It is a member of
// ArayuzYonetim and therefore has to stand outside the unnamed namespaces around it.
ReportValue ArayuzYonetim::HandoverRaporu() {
  using A = ArayuzYonetim;
  ReportValue v = ReportValue::Object();
  v.Set("dusmanKarakterNumaralari", Liste(A::dusmanKarakterNumaralari));
  v.Set("dusmanKarakterKiyafetleri", Liste(A::dusmanKarakterKiyafetleri));
  v.Set("dusmanKarakterTenRenkleri", Liste(A::dusmanKarakterTenRenkleri));
  // One inner array per fighter, in the order of the rows, so a slot keeps its column number in
  // the report.
  ReportValue envanter = ReportValue::Array();
  for (const auto& satir : A::statikOyuncuEnvanteri) envanter.Push(Liste(satir));
  v.Set("statikOyuncuEnvanteri", std::move(envanter));
  v.Set("statikOyuncuKopekZirhlari", Liste(A::statikOyuncuKopekZirhlari));
  v.Set("secilenFakeNickler", Liste(A::secilenFakeNickler));
  ReportValue bayraklar = ReportValue::Array();
  // An entry that is not set still pushes an empty value, so the indexes keep matching those of
  // the source array.
  for (const auto& b : A::secilenBayraklar) bayraklar.Push(b ? ReportValue(b.name()) : ReportValue());
  v.Set("secilenBayraklar", std::move(bayraklar));
  v.Set("baslangicPozisyonlari", Liste(A::baslangicPozisyonlari));
  v.Set("seciliKopekNo", A::seciliKopekNo);
  v.Set("bossNum", A::bossNum);
  v.Set("oyunModu", A::oyunModu);
  v.Set("oyunZorlugu", A::oyunZorlugu);
  v.Set("oyuncuIsim", A::oyuncuIsim);
  v.Set("oyuncuBayrak", A::oyuncuBayrak ? ReportValue(A::oyuncuBayrak.name()) : ReportValue());
  return v;
}

namespace {

ReportValue MenuBolumu() {
  using A = ArayuzYonetim;
  ReportValue v = ReportValue::Object();
  v.Set("profile", Profil());
  // The hand-over group, each field at the top as well as together under "handover".
  ReportValue handover = A::HandoverRaporu();
  // This copy has to come before the move below, which empties handover.
  for (const auto& [k, deger] : handover.items()) v.Set(k, deger);
  v.Set("handover", std::move(handover));
  // Runs after the hand-over fields are in place and writes into the same object, so a key used by
  // both would meet here.
  if (const A* menu = A::Etkin()) menu->RaporaEkle(v);
  v.Set("quests", A::GorevRaporu());
  return v;
}

ReportValue WebBolumu() {
  const auto& k = web::Gonderilenler();
  ReportValue v = ReportValue::Object();
  v.Set("actions", Liste(k.eylemler));
  v.Set("trophies", Liste(k.kupalar));
  // The rankings and the rating window.
  if (const ArayuzYonetim* menu = ArayuzYonetim::Etkin()) menu->ToplistRaporunaEkle(v);
  // Called even when no menu is active; the second argument is then null.
  ArayuzYonetim::RateRaporunaEkle(v, ArayuzYonetim::Etkin());
  return v;
}

}  // namespace

// Has to run before the report is written, or the two sections have no provider.
void GenelRaporBolumleriniKur() {
  plat::RunReport::SetProvider("menu", MenuBolumu);
  plat::RunReport::SetProvider("web", WebBolumu);
}

}  // namespace game
