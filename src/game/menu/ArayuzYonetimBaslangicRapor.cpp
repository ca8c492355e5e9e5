// The run report's view of the match start and the settings in the menu: the loading screen, the positions boxes, the settings window,
// the mode and difficulty frames and every label the language routine wrote.
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

using plat::ReportValue;

// Gives null for a missing object, so an unset field differs from a hidden one. It asks for
// activity in the hierarchy: a child whose own flag is on still reads false while a parent is off.
ReportValue Gorunur(const plat::Object* o) { return o ? ReportValue(o->activeInHierarchy()) : ReportValue(); }

ReportValue ResimAdi(plat::Object* o) {
  auto* img = o ? o->GetComponent<plat::Image>() : nullptr;
  return img ? ReportValue(img->sprite().name()) : ReportValue();
}

// Reads only a Text on the object itself and does not search its children, so callers must pass
// the label, not its container.
ReportValue MetinOf(plat::Object* o) {
  auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
  return t ? ReportValue(t->text()) : ReportValue();
}

// The index of the one shown frame, -1 for none, or null without frames.
ReportValue SeciliCerceve(const std::vector<plat::Object*>& cerceveler) {
  if (cerceveler.empty()) return ReportValue();
  int secili = -1;
  // A second shown frame turns the result into -2, and it stays there: with frames 0 and 2 on,
  // secili goes -1, 0, -2. Null entries are skipped but keep their index. activeSelf lets the
  // choice be read while the window around the frames is closed.
  for (std::size_t i = 0; i < cerceveler.size(); ++i)
    if (cerceveler[i] && cerceveler[i]->activeSelf()) secili = secili == -1 ? static_cast<int>(i) : -2;
  return ReportValue(secili);
}

}  // namespace

// Reads the menu's live objects and changes none of them. Each section is built in a local value
// and then moved into `menu`, so a local must get its last Set before that move.
void ArayuzYonetim::BaslangicRaporunaEkle(ReportValue& menu) const {
  ReportValue y = ReportValue::Object();
  y.Set("shown", Gorunur(yuklemeSahneGO));
  y.Set("tutorialShown", Gorunur(egitimYukleniyorEkrani));
  y.Set("searching", Gorunur(rakiplerAraniyorGO));
  ReportValue gosterilen = ReportValue::Array();
  for (bool g : yuklemeGosterildi) gosterilen.Push(g);
  y.Set("revealed", std::move(gosterilen));
  y.Set("positionsShown", Gorunur(pozisyonlarPencereGO));
  ReportValue kutular = ReportValue::Array();
  // Every box pushes an entry, so positions in the report match indexes in siralamaKutulari. The
  // frame is the Image on the box itself; photo, name and flag come from objects found inside it.
  for (plat::Object* k : siralamaKutulari) {
    ReportValue e = ReportValue::Object();
    e.Set("shown", Gorunur(k));
    e.Set("photo", ResimAdi(BaskasindaBulIceren(k, "OyuncuFoto")));
    e.Set("name", MetinOf(BaskasindaBulIceren(k, "IsimlikMetin")));
    e.Set("flag", ResimAdi(BaskasindaBulIceren(k, "IsimlikBayrak")));
    e.Set("frame", ResimAdi(k));
    kutular.Push(std::move(e));
  }
  y.Set("positions", std::move(kutular));
  y.Set("positionsText", baslangicPozisyonlariMetin ? ReportValue(baslangicPozisyonlariMetin->text()) : ReportValue());
  y.Set("barShown", Gorunur(yuklemeBari ? yuklemeBari->object() : nullptr));
  y.Set("bar", yuklemeBari ? ReportValue(yuklemeBari->value()) : ReportValue());
  y.Set("barText", yuklemeBariMetin ? ReportValue(yuklemeBariMetin->text()) : ReportValue());
  y.Set("networkWindow", Gorunur(networkHatasiPencereGO));
  y.Set("scene", asyncLoad ? ReportValue(asyncLoad->sceneName) : ReportValue());
  y.Set("activationAllowed", asyncLoad ? ReportValue(asyncLoad->allowSceneActivation) : ReportValue());
  ReportValue plakalar = ReportValue::Array();
  // The caption is read from the plate's first child, so child order matters. A plate that is null
  // or has no children still pushes null, which keeps later plates at their index.
  for (plat::Object* p : yuklemeIsimlikleriGO)
    plakalar.Push(p && !p->children().empty() ? MetinOf(p->children().front()) : ReportValue());
  y.Set("plates", std::move(plakalar));
  menu.Set("loading", std::move(y));

  ReportValue a = ReportValue::Object();
  a.Set("shown", Gorunur(ayarlarPencereGO));
  ReportValue anahtarlar = ReportValue::Object();
  // These are the on-screen switches, not the stored preferences; AyarlarButonuTiklandi copies the
  // stored values into them when the window opens.
  for (const char* isim : {"Toggle_Efektler", "Toggle_Muzikler", "Toggle_AdaptifCam"}) {
    plat::Object* o = BaskasindaBulIceren(ayarlarPencereGO, isim);
    auto* t = o ? o->GetComponent<plat::Toggle>() : nullptr;
    anahtarlar.Set(isim, t ? ReportValue(t->isOn()) : ReportValue());
  }
  a.Set("toggles", std::move(anahtarlar));
  a.Set("wipeShown", Gorunur(silmeButonu));
  // Label and counter normally agree, as "SIL! 3/5" with 3. On the fifth press the label is
  // written as 5/5 before the counter returns to 0.
  a.Set("wipeLabel", MetinOf(BaskasindaBulIceren(silmeButonu, "SilmeButonuMetin")));
  a.Set("silmeSayaci", silmeSayaci);
  a.Set("seciliDil", seciliDil);
  a.Set("flag", ResimAdi(BaskasindaBulIceren(ayarlarPencereGO, "BayrakGorseli")));
  // Both check marks read false while the settings window is hidden, so seciliDil is the value
  // that tells the language then.
  a.Set("checkTr", Gorunur(BaskasindaBulIceren(ayarlarPencereGO, "Icon_checkTr")));
  a.Set("checkEng", Gorunur(BaskasindaBulIceren(ayarlarPencereGO, "Icon_checkEng")));
  a.Set("flagPickerShown", Gorunur(bayrakSecimPencere));
  // Cards are created the first time the picker opens and kept afterwards, so reopening it does
  // not raise this count.
  a.Set("flagCards", bayrakSecimiList ? ReportValue(static_cast<int>(bayrakSecimiList->children().size())) : ReportValue());
  menu.Set("settings", std::move(a));

  ReportValue m = ReportValue::Object();
  m.Set("oyunModu", oyunModu);
  m.Set("windowShown", Gorunur(modModArayuz));
  m.Set("frame", SeciliCerceve(modCerceveleri));
  m.Set("image", arayuzModResim ? ReportValue(arayuzModResim->sprite().name()) : ReportValue());
  menu.Set("mode", std::move(m));
  ReportValue z = ReportValue::Object();
  z.Set("oyunZorlugu", oyunZorlugu);
  z.Set("windowShown", Gorunur(zorlukModArayuz));
  z.Set("frame", SeciliCerceve(zorlukCerceveleri));
  z.Set("image", arayuzZorlukResim ? ReportValue(arayuzZorlukResim->sprite().name()) : ReportValue());
  menu.Set("difficulty", std::move(z));

  ReportValue b = ReportValue::Object();
  b.Set("shown", Gorunur(bossPenceresi));
  b.Set("reward", bossPenceresiOdulGorseli ? ReportValue(bossPenceresiOdulGorseli->sprite().name()) : ReportValue());
  b.Set("photo", bossPenceresiBossFoto ? ReportValue(bossPenceresiBossFoto->sprite().name()) : ReportValue());
  // False can mean a closed window as well as a hidden button; ArayuzeDilGiydir hides the button
  // once oldurulenSonBoss reaches 4.
  b.Set("buttonShown", Gorunur(bossPenceresiButonu));
  menu.Set("bossWindow", std::move(b));

  ReportValue l = ReportValue::Object();
  // Reports the text each label holds now, which may differ from the phrase ArayuzeDilGiydir wrote
  // if other code changed it since. A noted label whose object is missing gives null.
  for (const auto& [isim, o] : dilEtiketleri) l.Set(isim, MetinOf(o.Get()));
  menu.Set("labels", std::move(l));
  // Raised at the end of ArayuzeDilGiydir, which first waits for two frame ends, so a language
  // click shows here only later. The routine does not pause between clearing and refilling
  // dilEtiketleri, so the list is not seen half filled.
  menu.Set("labelRuns", dilGiydirmeSayisi);
}

}  // namespace game
