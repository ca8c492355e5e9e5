// The menu in the chosen language: the language buttons and the routine that writes the phrases of
// that language into the menu's labels. Labels it does not name keep the phrases their windows
// gave them when they were filled.
#include <string>
#include <utility>

#include "game/NesneYardimcilari.h"
#include "game/data/Metin.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

// The object itself when it carries a Text, else its first descendant that does.
plat::Object* MetinNesnesi(plat::Object* o) {
  if (!o || o->GetComponent<plat::Text>()) return o;
  std::vector<plat::Object*> hepsi;
  o->FindDescendants("", true, hepsi);
  for (plat::Object* d : hepsi)
    if (d->GetComponent<plat::Text>()) return d;
  return nullptr;
}

}  // namespace

void ArayuzYonetim::DilBayragiTiklandi(int dilNo) {
  plat::Object* grid = BaskasindaBulIceren(ayarlarPencereGO, "BayraklarGrid");
  Goster(BaskasindaBulIceren(grid, "Icon_checkTr"), dilNo == 0);
  Goster(BaskasindaBulIceren(grid, "Icon_checkEng"), dilNo == 1);
  seciliDil = dilNo;
  plat::prefs::Secure().SetString("SeciliDil", std::to_string(dilNo));
  StartRoutine(ArayuzeDilGiydir());
}

plat::Routine ArayuzYonetim::ArayuzeDilGiydir() {
  co_await plat::WaitForEndOfFrame();
  co_await plat::WaitForEndOfFrame();
  dilEtiketleri.clear();
  // The object (a label, or an object whose Text the label is) noted under `isim` and written.
  auto yaz = [this](const std::string& isim, plat::Object* o, const std::string& metin) {
    dilEtiketleri.emplace_back(isim, o);
    MetinYaz(o, metin);
  };
  auto ifade = [this](int satir) { return Ifade(satir); };
  // An object named exactly `isim` under `kok` (the canvas unless another window is named).
  auto adla = [this](const char* isim, plat::Object* kok = nullptr) {
    plat::Object* k = kok ? kok : canvasGO;
    return k ? k->FindDescendant(isim, false) : nullptr;
  };
  auto adlaYaz = [&](const char* isim, int satir, plat::Object* kok = nullptr) { yaz(isim, adla(isim, kok), ifade(satir)); };
  // A child the window's code finds by a part of its name.
  auto icerenYaz = [&](const char* isim, int satir, plat::Object* kok = nullptr) {
    yaz(isim, BaskasindaBulIceren(kok ? kok : canvasGO, isim), ifade(satir));
  };
  auto alanYaz = [&](const char* isim, plat::Text* t, int satir) {
    yaz(isim, t ? t->object() : nullptr, ifade(satir));
  };

  // 1.
  yaz("mod2TamamlandiMetinGO", MetinNesnesi(mod2TamamlandiMetinGO), ifade(1199));
  adlaYaz("yoncaYokMetin", 1184);
  adlaYaz("birlestirilebilirUyarisiMetin", 1181);
  adlaYaz("avatarPenceresiBaslikMetin", 1159);
  adlaYaz("avatarPenceresiTamamButonMetin", 1163);
  adlaYaz("avatarPenceresiKopekRengiMetin", 1165);
  // 2. The boss window, while a boss is left.
  if (oldurulenSonBoss < 4) {
    std::string bossAdi = YerTutucuDoldur(ifade(1187), "%BBB%", "<color=#FFDC30>" + ifade(1300 + oldurulenSonBoss) + "</color>");
    yaz("bossPenceresiBossIsimMetin", adla("bossPenceresiBossIsimMetin"), YerTutucuDoldur(bossAdi, "%AAA%", "10"));
    adlaYaz("bossPenceresiButonMetin", 1147);
    adlaYaz("bossPenceresiOdulBaslikMetin", 1311 + oldurulenSonBoss);
    adlaYaz("bossPenceresiOdulAciklamaMetin", 1321 + oldurulenSonBoss);
    adlaYaz("bossPenceresiOldurmeOdulleriBaslikMetin", 1148);
  } else {
    Goster(bossPenceresiButonu, false);
  }
  // 3. The badges.
  RozetGuncelle("YeteneklerAlram", "Text_AlramYetenekler", kitapSayisi);
  RozetGuncelle("CarkifelekAlram", "Text_AlramCarkiFelek", yoncaSayisi);
  // 4.
  yaz("rakiplerAraniyorGO", MetinNesnesi(rakiplerAraniyorGO), ifade(112));
  // 5. The main menu.
  icerenYaz("Text_Shop", 55);
  icerenYaz("Text_Missions", 54);
  icerenYaz("GorevlerBaslikMetin", 54);
  icerenYaz("Text_Envanter", 53);
  icerenYaz("Text_Avatar", 1164);
  icerenYaz("Text_Zorluk", 139);
  icerenYaz("Text_Mod", 140);
  alanYaz("anaMenuKopeklerMetin", anaMenuKopeklerMetin, 1164);
  alanYaz("modArayuzMetin", modArayuzMetin, 142);
  alanYaz("zorlukArayuzMetin", zorlukArayuzMetin, 146);
  icerenYaz("Text_Battle", 51);
  // 6. The inventory.
  constexpr std::pair<const char*, int> kEnvanterEtiketleri[] = {
      {"envanterBaslikMetin", 1166}, {"envanterStatsBasliklariHasar", 58}, {"envanterStatsBasliklariSaglik", 60},
      {"envanterStatsBasliklariHiz", 61}, {"envanterStatsBasliklariZirh", 59}};
  for (const auto& [isim, satir] : kEnvanterEtiketleri) adlaYaz(isim, satir);
  // 7. The shop.
  alanYaz("dukkanArayuzBaslik", dukkanArayuzBaslik, 55);
  alanYaz("dukkanSandiklarBaslik", dukkanSandiklarBaslik, 66);
  alanYaz("dukkanNormalSandikMetin", dukkanNormalSandikMetin, 67);
  alanYaz("dukkanEpikSandikMetin", dukkanEpikSandikMetin, 68);
  alanYaz("dukkanTitanSandikMetin", dukkanTitanSandikMetin, 69);
  icerenYaz("CesitliBaslik", 1111);
  icerenYaz("KitapMetin", 1113);
  icerenYaz("DukkanYoncaMetin", 1114);
  // 8. The quest tabs.
  yaz("gorevlerGunlukTabiGO", MetinNesnesi(gorevlerGunlukTabiGO), ifade(1121));
  yaz("gorevlerHaftalikTabiGO", MetinNesnesi(gorevlerHaftalikTabiGO), ifade(1122));
  // 9. The chest prices.
  const char* fiyatlar[] = {"NormalSandikFiyat", "EpikSandikFiyat", "TitanSandikFiyat"};
  for (std::size_t i = 0; i < 3; ++i)
    yaz(fiyatlar[i], BaskasindaBulIceren(canvasGO, fiyatlar[i]),
        i < sandikFiyatlari.size() ? std::to_string(sandikFiyatlari[i]) : std::string());
  // 10. The settings and avatar windows.
  icerenYaz("AyarlarBaslikMetin", 88, ayarlarPencereGO);
  icerenYaz("IsimText", 89, karakterAvatarSecimPenceresi);
  icerenYaz("DilBaslikText", 91, ayarlarPencereGO);
  icerenYaz("EfeklerMetin", 95, ayarlarPencereGO);
  icerenYaz("MuziklerMetin", 96, ayarlarPencereGO);
  icerenYaz("AvatarDegistirButonEtiket", 1164, ayarlarPencereGO);
  // 11. The chests.
  adlaYaz("sandikAcMetin", 77);
  adlaYaz("sandikAlMetin", 78);
  // 12. The network error window.
  icerenYaz("NetworkHatasiMesaj1", 93, networkHatasiPencereGO);
  icerenYaz("NetworkHatasiMesaj2", 94, networkHatasiPencereGO);
  icerenYaz("NetworkHatasiButonText", 90, networkHatasiPencereGO);
  // 13. The difficulty and mode cards.
  auto listeYaz = [&](const char* isim, const std::vector<plat::Text*>& liste, std::initializer_list<int> satirlar) {
    std::size_t i = 0;
    for (int satir : satirlar) {
      plat::Text* t = i < liste.size() ? liste[i] : nullptr;
      yaz(std::string(isim) + std::to_string(i), t ? t->object() : nullptr, ifade(satir));
      ++i;
    }
  };
  listeYaz("oyunZorlukBasliklari", oyunZorlukBasliklari, {115, 117, 119, 121, 123});
  listeYaz("oyunZorlukAciklamalari", oyunZorlukAciklamalari, {116, 118, 120, 122, 124});
  listeYaz("oyunModuAciklamalari", oyunModuAciklamalari, {129, 131, 133});
  adlaYaz("oyunZorlukAnaBaslik", 139);
  adlaYaz("oyunModuAnaBaslik", 140);
  // 14.
  icerenYaz("Text_YeniGorevler", 114);
  alanYaz("genelYetenekCevirButonMetin", genelYetenekCevirButonMetin, 1108);
  alanYaz("genelYetenekKapatButonMetin", genelYetenekKapatButonMetin, 1128);
  alanYaz("baslangicPozisyonlariMetin", baslangicPozisyonlariMetin, 1129);
  // 15. to 17. The rankings window, the lobby's small labels, the rating window and the quit button.
  constexpr std::pair<const char*, int> kAdliEtiketler[] = {
      {"topListAnaMenuMetin", 1130},         {"toplistPencereBaslik", 1131},
      {"topListKalanSureBaslikMetin", 1132}, {"topListGunlukTabBaslik", 1136},
      {"topListHaftalikTabBaslik", 1137},    {"topListAylikTabBaslik", 1138},
      {"arayuzGorevlerMetin", 163},          {"arayuzKitapMetin", 164},
      {"arayuzYoncaMetin", 1105},            {"karaTahtaBaslik", 165},
      {"bayrakDegistirPencereBaslikMetin", 167}, {"ayarlarBayrakDegistirEtiketMetin", 168},
      {"ogreticiButonMetin", 169},           {"rateMavimetin", 1140},
      {"rateBeyazMetin", 1141},              {"rateEvetButonMetin", 1142},
      {"oyundanCikMetin", 1151}};
  for (const auto& [isim, satir] : kAdliEtiketler) adlaYaz(isim, satir);
  for (int i = 0; i < kSiralamaSekmeSayisi; ++i) {
    const std::string isim = "topListYukleniyorMetin" + std::to_string(i);
    yaz(isim, adla(isim.c_str()), ifade(1139));
  }
  ++dilGiydirmeSayisi;
}

}  // namespace game
