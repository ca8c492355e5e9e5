#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GenelYetenekler.h"
#include "game/data/IfadeTablosu.h"
#include "game/data/Kayitlar.h"
#include "game/data/Resim.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/routine/Routine.h"

#include <memory>

#include "platform/core/Math.h"

#include "platform/core/Ref.h"

namespace plat {
struct AsyncOperation;
class Animation;
class AudioSource;
class ComponentRegistry;
class ReportValue;
class Object;
class RectTransform;
class StoreReview;
class Text;
}

namespace game {

class CarkifelekSwipe;
class EnvanterItem;

// The menu controller of the scene "Arayuz". A new instance comes with every load of the menu;
// its class-wide fields live for the whole process and are the one channel through which the
// menu hands the match its set-up. Only the menu writes them; the match, fighters and creatures
// read them (quest progress excepted, which the match counts through the menu's own call).
//
// The class grows with the menu: the profile lives in ArayuzYonetimProfil.cpp, the catalogue
// builders in ArayuzYonetimKataloglar.cpp, the rival names and flags in ArayuzYonetimRakipler.cpp.
class ArayuzYonetim : public plat::Component {
  PLAT_COMPONENT(ArayuzYonetim)

 public:
  static constexpr int kOyuncuSayisi = 4;       // fighter 0 the player, 1 to 3 the rivals
  static constexpr int kGiyilmisSlotSayisi = 6;  // weapon, hat, armour, bag, dog, ammunition
  static constexpr int kRakipSayisi = 3;
  static constexpr int kSiralamaSekmeSayisi = 3;  // daily, weekly, monthly
  static constexpr int kYedekBayrakNo = 254;      // the flag shown for a code without one
  static constexpr const char* kWebYolu = "/marrowfen";

  ArayuzYonetim();
  ArayuzYonetim(const ArayuzYonetim&) = default;

  // The handlers scene data binds to buttons (UI calls), registered with the component.
  static void CagrilariKaydet(plat::ComponentRegistry& reg);
  // The controller of the menu scene now loaded, or null.
  static ArayuzYonetim* Etkin() { return etkin_.Get(); }

  void Fields(plat::FieldVisitor& f) override;
  // The menu's start-up: runs once per menu load, in an order the game data relies on.
  void Awake() override;

  // ---- Profile ----
  // Reads the profile into this controller and the class-wide fields; makes a new profile when
  // there is no gold key yet. The first step of every menu load.
  void OyuncuVerileriniAl();
  // Adds `miktar` (negative to spend) to the gold, stores it, shows it and reports it.
  void ParaDegistir(int miktar);
  // Stores the sixteen general skill levels of genYetSev.
  void GenelYetenekStringiKaydet();

  // ---- Catalogues ----
  void ItemOzellikleriniAta();
  void KarakterOzellikleriniAta();
  void KopekOzellikleriniAta();
  void YaratikListesiniOlustur();
  void BossBilgileriniAta();

  // ---- Rival names and flags ----
  // Fills fakeNickler and fakeUlkeler with the built-in table (the same content on every call).
  void FakeNickleriAta();
  // The first flag of ulkeBayraklari named exactly `ulkeKodu`, else the fallback flag.
  Resim BayrakDondur(const std::string& ulkeKodu) const;
  // The text with its Turkish letters replaced by plain Latin ones.
  static std::string KarakterDonustur(std::string_view donusturulecek);

  // The menu's first frame: the worn items from the stored inventory, the online services and
  // the start-up posts.
  void Start() override;

  // ---- Inventory, merging and the inventory tutorial (ArayuzYonetimEnvanter*.cpp) ----
  // Rebuilds the slots from the stored inventory text (the default text for a new profile) and
  // row 0 of statikOyuncuEnvanteri from its first six entries.
  void EnvanteriPrefdenOku();
  // Stores the slots as the inventory text; an item being dragged counts as an empty slot.
  void EnvanteriPrefeYaz();
  // The inventory text the slots give now (what EnvanteriPrefeYaz would store).
  std::string EnvanterMetniOlustur() const;
  // Makes item `itemno` in a slot: the newest child, its icon inset by its margin.
  void SlottaItemolustur(plat::Object* olusturulacakSlot, int itemno);
  // Whether some bag slot holds nothing.
  bool EnvanterdeBosYerVarMi() const;
  // Dresses an avatar from row `oyuncuNo` of statikOyuncuEnvanteri; for the menu avatar the
  // stats panel starts over and the worn dog is taken down.
  void GiyilmisEnvanterHesapla(plat::Object* hesaplanacakAvatar, int avatarKiyafet, int AvatarTenrengi, int oyuncuNo,
                               plat::Object* kopekGO, bool kopekZirh);
  // One worn item per worn group: the others of the group go back to the bag.
  void GiyilmisEnvanterTekrariKontrol(int baktiranItemNo, EnvanterItem* baktiranItemGO);
  // Row 0 from the worn slots, then the menu avatar dressed from it.
  void MenuAvatariniGiydir();
  // Row 0 of statikOyuncuEnvanteri := the items of the six worn slots (-1 for an empty one).
  void OyuncuEnvanterSatiriniOlustur();
  // The merge hint: the notice and the finger over the first equal pair, or towards a free
  // worn slot.
  void EnvanterdeBirlestirilecekVarmiKontrolu();
  void BirlestirilemezMesajiGoster();
  void MergeYapildi();
  void AnaMenuEnvanterTiklandi();
  void EnvanterGeriTiklandi();
  void EnvanterInfoBilgisiCikar(int itemNo);
  void EnvanterInfoKapat();
  void EnvanterSilinmeKutusuCikar(int itemNo, EnvanterItem* itemGO);
  void EnvanterSilEvetTiklandi();
  void EnvanterSilHayirTiklandi();
  // One frame on, the worn slots and their placeholders take the bag slots' size.
  plat::Routine BekleGiyilmisSlotBoyutlandir();
  // The level-locked worn slots open at levels 5 and 10.
  void EnvanterKilitliSlotAcimi();
  // The item an inventory slot holds, or null.
  static EnvanterItem* SlottakiItem(plat::Object* slot);
  // The worn slot index of `slot`, or -1 for a bag slot or none.
  int GiyilmisSlotNo(const plat::Object* slot) const;
  // The first bag slot with no child that no item is on its way to, or null.
  plat::Object* IlkBosCantaSlotu() const;
  // The finger hint between two inventory objects (either may be missing: the hint then ends).
  void EnvanterParmakBaslat(plat::Object* baslangic, plat::Object* bitis);
  // The inventory tutorial: the stage's set-up when the window opens, its steps on a merge and
  // on a settling, its end, and the two hooks the chests call.
  void EnvanterTutorialKurulumu();
  void EnvanterTutorialMergeAdimi();
  void EnvanterTutorialYerlesmeAdimi(EnvanterItem* yerlesen);
  void EnvanterTutorialBitisDuzeltmeleriniYap();
  void EnvanterTutorialSandikKartiYapildi();
  void EnvanterTutorialSandikAlindi();
  // Adds "inventory" to the run report's "menu" section.
  void EnvanterRaporunaEkle(plat::ReportValue& menu) const;

  // Scene data of the inventory window.
  std::vector<plat::Object*> envanterKarakterSlotlari;  // the six worn slots
  std::vector<plat::Object*> envanterSlotlari;          // the bag slots
  plat::Object* envanter5AktifSlot = nullptr;
  plat::Object* envanter10AktifSlot = nullptr;
  plat::Object* envanter5PasifSlot = nullptr;
  plat::Object* envanter10PasifSlot = nullptr;
  plat::Object* envanterItemOrnegi = nullptr;  // a template
  std::vector<std::string> envanterItemleri;   // icon sprite per item number
  plat::Object* birlestirilebilirUyarisiGO = nullptr;
  plat::Object* sandikAcOkGO = nullptr;
  plat::Object* envanterSandikButton = nullptr;
  plat::RectTransform* envanterSandikButonRectTransform = nullptr;
  plat::Animation* envanterSandikAlButonAnim = nullptr;
  plat::Object* envanterInfoKutusuGO = nullptr;
  plat::Text* envanterInfoKutusuBaslikText = nullptr;
  plat::Text* envanterInfoKutusuAciklamaText = nullptr;
  plat::Image* envanterInfoKutusuGorsel = nullptr;
  plat::Object* envanterSilinmeKutusuGO = nullptr;
  plat::Text* envanterSilinmeKutusuBaslikText = nullptr;
  plat::Text* envanterSilinmeKutusuAciklamaText = nullptr;
  plat::Text* envanterSilinmeKutusuEvetText = nullptr;
  plat::Text* envanterSilinmeKutusuHayirText = nullptr;
  plat::Image* envanterSilinmeKutusuGorsel = nullptr;
  plat::Text* cephaneTabancaText = nullptr;
  plat::Text* cephanePompaliText = nullptr;
  plat::Text* cephaneTufekText = nullptr;
  plat::Text* cephaneBombaText = nullptr;
  plat::Text* envanterStatsDegerleriHiz = nullptr;
  plat::Text* envanterStatsDegerleriZirh = nullptr;
  // State of this menu load.
  plat::Ref<EnvanterItem> alinanSonItemScript;
  plat::Ref<EnvanterItem> silinmekUzereGonderilenSonItem;
  // Where the finger hint runs, for the report.
  plat::Ref<plat::Object> envanterParmakBaslangic;
  plat::Ref<plat::Object> envanterParmakBitis;
  // Fields of this controller the inventory binds from the scene.
  void EnvanterAlanlari(plat::FieldVisitor& f);

  // ---- Chests and the shop (ArayuzYonetimSandik.cpp, ArayuzYonetimDukkan.cpp) ----
  // The normal chest's price, rising with the chests opened, and its two labels.
  void SandikFiyatlariniAta();
  // A chest request "kind:source": checks the bag and the gold, pays, draws and stores the item,
  // and puts the chest on screen.
  void DukkanSandikTiklandi(const std::string& sandikKaynak);
  void SandikKartiOlustur(int sandikNum);
  void MaksimumItemNumaralariniBelirle();
  // What a chest of kind `sandikNum` draws from once the fixed first chests are out.
  std::vector<int> SandikHavuzu(int sandikNum) const;
  plat::Routine BekleSandikAc();
  void SandikAcButonTiklandi();
  void SandikAcilmaTamamlandi();
  void SandikKartiAnimTamamlandi();
  plat::Routine BekleSandikAl();
  void SandikKartiAlButonTiklandi();
  plat::Routine BekleItemEfektOynat(plat::Ref<EnvanterItem> itemScript);
  void MarketButonuTiklandi();
  void MarketGeriButonTiklandi();
  void ParaArtiTiklandi();
  void KitapSatinAlTiklandi();
  void YoncaSatinAlTiklandi();
  // Adds "chests" and "shop" to the run report's "menu" section.
  void SandikRaporunaEkle(plat::ReportValue& menu) const;
  // The full-bag notice in the inventory's info box: no chest can be taken.
  void EnvanterDoluBilgisiGoster();
  plat::RoutineHandle bekleSandikAcRutin;
  plat::RoutineHandle bekleSandikAlRutin;
  plat::Object* karakterSecimEkrani = nullptr;
  int sonSandikItemi = -1;  // the item the last chest of this menu load gave

  // ---- Wheel of fortune and general skills (ArayuzYonetimCarkifelek.cpp, ArayuzYonetimYetenekler.cpp) ----
  void CarkiFelekPencereAc();
  void CarkiFelekPencereKapat();
  void YoncaUyariKapat();
  // One clover spins the wheel in `donusYonu` (+1 counter-clockwise, -1 clockwise); with none
  // the no-clover message shows.
  void CarkifelekDondur(int donusYonu);
  plat::Routine CarkifelekDonus(float baslangicHizi, int yon);
  // The wheel's angle about the screen's normal, in [0, 360).
  float CarkAcisi() const;
  // The speed after one frame of braking at wheel angle `z` (the angle before the frame's turn).
  static float CarkHiziFrenle(float v, float z, float dt);
  // The segment under the pointer at wheel angle `z`: 0 to 7.
  static int CarkDilimi(float z);
  bool CarkDonuyor() const { return static_cast<bool>(carkifelekDonusRutin); }
  void YeteneklerPenceresiAc();
  void YetenekKazanButonuTiklandi();
  plat::Routine YetenekCevir();
  plat::Routine BekleYetenekCerceveKaybet(int kutuNum, float beklemeSuresi);
  void YeteneklerPenceresiKapat();
  // What a skill box shows as its level: "n%" or the pieces phrase.
  std::string YetenekSeviyeMetni(int yetenekNo) const;
  // A lobby badge: shown with `sayi` in its label while `sayi` is above 0, else hidden.
  void RozetGuncelle(const char* rozet, const char* rozetMetni, int sayi);
  bool YetenekCevriliyor() const { return static_cast<bool>(yetenekCevirRutin); }
  // Adds "wheel" and "skills" to the run report's "menu" section.
  void CarkVeYetenekRaporunaEkle(plat::ReportValue& menu) const;
  CarkifelekSwipe* carkifelekScript = nullptr;  // the wheel's drag area (scene)
  plat::RoutineHandle carkifelekDonusRutin;
  plat::RoutineHandle yetenekCevirRutin;
  std::vector<int> carkOdulleri;         // the segment each spin of this menu load paid
  std::vector<int> secilenYetenekKutulari;  // the box each roll of this menu load raised
  std::vector<int> sonCevirmeVurgulari;     // the boxes the last roll highlighted, in order

  // ---- Match start (ArayuzYonetimMacBaslangici.cpp) ----
  // Characters, outfits and skins of the four fighters: entry 0 the player's choice, entries 1
  // to 3 three rivals that differ from each other and from the player.
  void DusmanKarakterNumaralariniBelirle();
  // Shuffles in place: element i swaps with one drawn from i to the end.
  template <class T>
  static std::vector<T>& Karistir(std::vector<T>& liste) {
    const int n = static_cast<int>(liste.size());
    for (int i = 0; i < n; ++i) std::swap(liste[static_cast<std::size_t>(i)],
                                          liste[static_cast<std::size_t>(plat::Random::Range(i, n))]);
    return liste;
  }
  // Row 0 follows the worn slots (kept by the inventory); with true also draws the rivals'
  // loadouts, rows 1 to 3.
  void OyunYonetimineGidecekEnvanterleriOlustur(bool digerOyuncularDa);
  // The match's loading screen: the loadouts, the dogs' armour, the rivals' nicknames and flags
  // and the start positions.
  void YuklemeSahneOlustur();
  // A shuffled permutation of 0 to 3: entries 0 to 2 the rivals' start points, 3 the player's.
  void BaslangicPozisyonlariniAta();

  // ---- Match start buttons, loading screen, settings, language, mode and difficulty
  // (ArayuzYonetimYukleme.cpp, ArayuzYonetimAyarlar.cpp, ArayuzYonetimDil.cpp) ----
  // The item a rival wears in worn slot `slot` (0 to 4) for the draw `x`; for slot 5, the
  // ammunition that fits weapon item `x`.
  static int RakipEsyasi(int slot, float x);
  void BaslaButonuTiklandi(int bossNumarasi);
  void OgreticiButonuTiklandi();
  void BossButonuTiklandi();
  void BossSaldirButonuTiklandi();
  void BossPenceresiGeriTiklandi();
  // Loads `sahneAdi` with its activation held behind the loading screen (the tutorial at once).
  plat::Routine SahneYukle(std::string sahneAdi);
  // Shows rival `oyuncuNo` on the loading screen 0.8 s after sound `sesEfektNo`.
  plat::Routine OyunGirisKarakterFotosuBelirginlestir(int oyuncuNo, int sesEfektNo);
  // "Ada" on the boss window's own bar.
  plat::Routine BossYukle();
  const std::array<std::array<int, kGiyilmisSlotSayisi>, kOyuncuSayisi>& GetStatikOyuncuEnvanteri() const {
    return statikOyuncuEnvanteri;
  }
  // The loading music in place of the menu's, while music is on.
  void YuklemeMuziginiAc();
  void AyarlarButonuTiklandi();
  void AyarlarPenceresiKapatTiklandi();
  void SesEfektleriniDegistir(bool yeniDurum);
  void MuzikleriDegistir(bool yeniDurum);
  void AdaptifKameraDegistir(bool yeniDurum);
  void SilmeButonuTiklandi();
  void DilBayragiTiklandi(int dilNo);
  plat::Routine ArayuzeDilGiydir();
  void ModDegistirButonuTiklandi();
  void ZorlukDegistirButonuTiklandi();
  void ModDegistirTamamButonuTiklandi();
  void ZorlukDegistirTamamButonuTiklandi();
  void OyunModuDegistir(int yeniMod);
  void ZorlukDegistir(int yeniZorluk);
  void AyarlarBayrakSecimButonuTiklandi();
  void BayrakSecimPencereGeriTiklandi();
  void BayrakKartiTiklandi(const std::string& tiklananBayrak);
  // The label a flag card shows for country code `kod`: capitals, whatever the device's language.
  static std::string BayrakEtiketi(const std::string& kod);
  // The wipe button's label for the presses so far.
  static std::string SilmeEtiketi(int sayac);
  // The "loading", "settings", "mode", "difficulty" and "labels" parts of the report's "menu"
  // section, and the hand-over group as one object.
  void BaslangicRaporunaEkle(plat::ReportValue& menu) const;
  static plat::ReportValue HandoverRaporu();
  static void BaslangicCagrilariniKaydet(plat::ComponentRegistry& reg);
  void BaslangicAlanlari(plat::FieldVisitor& f);

  // Scene data of the loading screens, the positions window and the boss window.
  plat::Object* yuklemeSahneGO = nullptr;
  plat::Object* rakiplerAraniyorGO = nullptr;
  std::vector<plat::Object*> yuklemeSahnesiAvatarlari;
  std::vector<plat::Object*> yuklemeSahnesiKopekleri;
  std::vector<plat::Object*> yuklemeIsimlikleriGO;
  std::vector<plat::Image*> yuklemeBayraklari;
  plat::Object* pozisyonlarPencereGO = nullptr;
  std::vector<plat::Object*> siralamaKutulari;
  std::vector<std::string> kafaFotolari;         // sprite names by character number
  std::vector<std::string> pozisyonCerceveleri;  // sprite names: rivals in mode 0, in mode 1, the player
  plat::Slider* yuklemeBari = nullptr;
  plat::Text* yuklemeBariMetin = nullptr;
  plat::Object* egitimYukleniyorEkrani = nullptr;
  plat::Vector3 kameraOyuncularAraniyorPozisyon{0.f};
  plat::Image* bossPenceresiOdulGorseli = nullptr;
  std::vector<std::string> bossOdulGorselleri;  // sprite names by bosses beaten
  plat::Image* bossPenceresiBossFoto = nullptr;
  std::vector<std::string> bosTamBoyGorseller;
  plat::Object* bossPenceresiButonu = nullptr;
  plat::Slider* BossPenceresiLoadingBarSlider = nullptr;
  plat::Text* BossPenceresiLoadingBarMetin = nullptr;
  // Titles and descriptions of the difficulty and mode cards, by number.
  std::vector<plat::Text*> oyunZorlukBasliklari;
  std::vector<plat::Text*> oyunZorlukAciklamalari;
  std::vector<plat::Text*> oyunModuAciklamalari;
  // The maintenance nickname that reveals the wipe button (setting "maintenance-nick").
  std::string bakimNicki = "kinaz";
  // State of this menu load.
  std::shared_ptr<plat::AsyncOperation> asyncLoad;
  int silmeSayaci = 0;
  bool bayrakSecimArayuzuOlusturuldu = false;
  bool yuklemeBasladi = false;  // a load runs: a second press starts nothing
  std::array<bool, kOyuncuSayisi> yuklemeGosterildi{};  // which fighters the loading screen revealed
  // Each label the language routine wrote, by the name it was found under.
  std::vector<std::pair<std::string, plat::Ref<plat::Object>>> dilEtiketleri;
  int dilGiydirmeSayisi = 0;

  // ---- Shell (ArayuzYonetimKabuk.cpp): entry check, level-up, services, quitting ----
  // The first of `nesne` and its descendants (inactive ones too, depth-first, the object
  // first) whose name contains `isim`; null when none does.
  static plat::Object* BaskasindaBulIceren(plat::Object* nesne, std::string_view isim);
  static std::vector<plat::Object*> BaskasindaBulIcerenHepsi(plat::Object* icindeAranacak, std::string_view isim);
  // Menu sound `sesNo` at a slightly varied pitch, or at pitch 1; nothing while effects are off.
  void EfektCal(int sesNo);
  void EfektCalPichSiz(int sesNo);
  void MesajKutusuGoster(const std::string& baslik, const std::string& aciklama);
  void MesajKutusuKapat();
  // The pointer finger moving from `baslangic` to `bitis` and back, until stopped or either goes.
  void ParmakRutinBaslat(plat::Object* baslangic, plat::Object* bitis);
  void ParmakDurdur();
  plat::Routine ParmakOynat(plat::Ref<plat::Object> baslangicNesnesi, plat::Ref<plat::Object> bitisNesnesi);
  // The finger's speed (trips per second) for two objects `d` screen pixels apart.
  static float ParmakHizi(float d);
  static void SecPrefsIntYaz(const std::string& key, int deger);
  void KorutinDurdur(const plat::RoutineHandle& durdurulacak);
  plat::Routine BekleEfektCal(int efektNuu, float beklemeSuresi);
  plat::Routine BekleMuzikAc(float beklemeSuresi);
  plat::Routine BekleSeviyeAnimOynat(float beklemeSuresi);
  plat::Routine BekleGosterilecekPencereKontrolEt();
  // At most one entry window: the level-up rewards, the chest hint or the rating window.
  void GosterilecekPencereKontrol();
  void SeviyeAtlamaPenceresiGoster();
  void LevelUpTamamButonuTiklandi();
  void IlkKarakterSecimiKontrol();
  void OyundanCikButonuTiklandi();
  void BaglantiHatasiOkTiklandi();
  // Lobby buttons by tutorial progress.
  void TutorialKilitleriniUygula();
  void ZorlukVeModResimleriniGoster();

  // What the shell did in this menu load, for the run report.
  enum class GirisPenceresi { Yok, LevelUp, SandikIpucu, Rate };
  GirisPenceresi girisPenceresi = GirisPenceresi::Yok;
  struct CalinanSes {
    int no;
    float zaman;
    float perde;
  };
  std::vector<CalinanSes> calinanSesler;
  // Adds the shell's fields to the run report's "menu" section (ArayuzYonetimRapor.cpp).
  void RaporaEkle(plat::ReportValue& menu) const;

  // ---- Web service (game/web/ArayuzYonetimWeb.cpp) ----
  // Each is a timed routine of this controller (StartRoutine), so it ends with the menu scene
  // and a reply that comes later is never handled. Failures change nothing and show nothing.
  // Posts one action to the service's action log at once; the reply is not looked at.
  plat::Routine VTyeEylemGonder(std::string eylem);
  // One frame on: the profile summary of the menu entry.
  plat::Routine VTyeArayuzGirisiGonder();
  // 0.1 s on: the device facts.
  plat::Routine SistemBilgisiYolla();
  // The player's new nickname, at once.
  plat::Routine VTyeNickGonder(std::string nick);
  // 0.2 s on: fetches the message board into karaTahtaMetin.
  plat::Routine KaraTahtaVerileriniAl();
  // 0.5 s on: the settings fetch; its reply changes nothing.
  plat::Routine AyarlariAl();
  // Starts the platform's online services for `environment`; returns at once, and a failed
  // start is only logged.
  void ServisTanimla();
  // Reports the inventory tutorial's current stage through VTyeEylemGonder.
  void TutorialAsamaVerisiGonder();

  // ---- Rankings window (ArayuzYonetimToplist.cpp) and the rating window (ArayuzYonetimRate.cpp) ----
  void ToplistTiklandi();
  void ToplistPencereKapat();
  // Shows tab 0, 1 or 2 and starts its fetch unless it is loaded or one is running.
  void TopListTabiTiklandi(int tiklananTab);
  // Fetches one list and fills its tab. A reply that fails, carries the error marker, or whose
  // time or own place is not a whole number changes nothing.
  plat::Routine ToplistVerileriniAl(int topListTuru);
  void RatePencereGoster();
  void RateYildizTiklandi(int yildizNum);
  void RateGonderTiklandi();
  plat::Routine RewiewIsleri();
  // Closes the rating window for good: the stars given (0 for none) are stored.
  void RewiewKapat();
  static void ToplistCagrilariniKaydet(plat::ComponentRegistry& reg);
  // "rankings" and "rating" of the run report's "web" section.
  void ToplistRaporunaEkle(plat::ReportValue& web) const;
  static void RateRaporunaEkle(plat::ReportValue& web, const ArayuzYonetim* menu);
  // The running fetch of each tab and the fetches started in this menu load.
  std::array<plat::RoutineHandle, kSiralamaSekmeSayisi> topListRutinleri{};
  std::array<int, kSiralamaSekmeSayisi> topListIstekSayilari{};
  // What each tab's own row shows, for the report: the place (0 before a reply) and the
  // remaining-time text.
  std::array<int, kSiralamaSekmeSayisi> topListOyuncuSiralari{};
  int verilenRate = 0;
  bool rateGonderildi = false;
  plat::RoutineHandle rewiewRutin;

  // ---- Quests (ArayuzYonetimGorevler.cpp: lists, progress, renewal; ArayuzYonetimGorevPenceresi.cpp:
  // the window and claims) ----
  // New daily and weekly lists, saved with their bonus not taken and copied into the statics.
  void GunlukGorevGuncelle();
  void HaftalikGorevGuncelle();
  // Counts `eklenecekPuan` events of quest type `gorevNo` (for type 6, of creature kind
  // `bSayisi`) into the first unfinished quest of that type of each list. The match, fighters,
  // creatures and chests call it; nothing is saved but when the last daily quest completes.
  static void GorevlerePuanEkle(int gorevNo, int eklenecekPuan, int bSayisi);
  // Saves the two static lines; a line that is not a sound quest line is not written.
  static void GorevMetinleriniPrefeYaz();
  // 0.25 s on, asks the server's clock and renews the lists whose time is up, then refreshes
  // the badges.
  plat::Routine GorevGuncellemeKontrol();
  // The statics from the saved lines (a missing or broken one made anew), the ready counts and
  // the three badges.
  void GorevAlramlariniGuncelle();
  // The quests window.
  void AnaMenuGorevlerTiklandi();
  void GorevlerGunlukTabiTiklandi();
  void GorevlerHaftalikTabiTiklandi();
  void AnaMenuGorevlerGeriTiklandi();
  void TamamlanmamisGorevKutusuOlustur(const std::string& baslik, const std::string& aciklama, int tamamlananSayi,
                                       int gerekenSayi, int odulTuru, int odulMiktari, int gorevNum,
                                       const std::string& gunlukHaftalikAylik, int gorevAltNum);
  void TamamlanmisGorevKutusuOlustur(const std::string& baslik, const std::string& aciklama, int odulTuru,
                                     int odulMiktari, int gorevNum, const std::string& butonMetin, bool alinmis,
                                     const std::string& alindiEtiketMetni, const std::string& gunlukHaftalikAylik,
                                     int gorevAltNum);
  void HepsiTamamlanmisGorevKutusuOlustur(const std::string& baslik, const std::string& aciklama, int odulTuru,
                                          const std::string& butonMetin, bool alinmis, bool kazanilmis,
                                          const std::string& alindiEtiketMetni, const std::string& kalanSureBaslik,
                                          const std::string& kalanSure, const std::string& gunlukHaftalikAylik);
  // A claim: 1000 the daily bonus, 2000 the weekly bonus, 3000 nothing, else a quest type of the
  // list "Gunluk" or "Haftalik".
  void TamamlanmisGorevButonuTiklandi(int gorevNum, const std::string& gunlukHaftalikAylik);
  // "1 Gun 2 Sa " / "1 Day 2 Hr ": days and hours, or hours and minutes, of `kalanSure` seconds.
  std::string KalanSureyiMetneDonustur(float kalanSure) const;
  // The two tabs' common steps; a box copied into a list or container; its common children;
  // the list of "Gunluk" or "Haftalik" (null for another name).
  void GorevTabiAc(bool haftalik);
  plat::Object* GorevKutusuYap(plat::Object* ornek, plat::Object* ebeveyn);
  void GorevKutusuDoldur(plat::Object* kutu, const std::string& baslik, const std::string& aciklama, int odulTuru,
                         int odulMiktari, int gorevNum, int gorevAltNum);
  plat::Object* GorevListesi(const std::string& gunlukHaftalikAylik) const;
  // The handlers scene data binds, registered with the component, and the scene fields.
  static void GorevCagrilariniKaydet(plat::ComponentRegistry& reg);
  void GorevAlanlari(plat::FieldVisitor& f);
  // The "quests" object of the run report's "menu" section.
  static plat::ReportValue GorevRaporu();
  // What the quests window shows: "closed", "daily" or "weekly".
  std::string GorevTabi() const;

  // Expiry of each list in game seconds since the start, from the last good clock check; 0
  // until one succeeds in this menu load.
  int64_t gunlukGorevBitisTarih = 0;
  int64_t haftalikGorevBitisTarih = 0;
  int alinmamisGunlukGorevSayisi = 0;
  int alinmamisHaftalikGorevSayisi = 0;
  // Scene data of the quests.
  plat::Object* anaMenuGorevlerAlram = nullptr;
  plat::Text* anaMenuGorevlerAlramText = nullptr;
  plat::Object* gunlukGorevlerTabiAlram = nullptr;
  plat::Text* gunlukGorevlerTabiAlramText = nullptr;
  plat::Object* haftalikGorevlerTabiAlram = nullptr;
  plat::Text* haftalikGorevlerTabiAlramText = nullptr;
  plat::Object* gorevlerGunlukListeGO = nullptr;
  plat::Object* gorevlerHaftalikListeGo = nullptr;
  plat::Object* gunlukGorevHepsiTamamlanmisKapsayiciGO = nullptr;
  plat::Object* haftalikGorevHepsiTamamlanmisKapsayiciGO = nullptr;
  plat::Object* GunlukGorevlerAnaKapsayici = nullptr;
  plat::Object* HaftalikGorevlerAnaKapsayici = nullptr;
  plat::Object* gorevlerGunlukTabiGO = nullptr;
  plat::Object* gorevlerHaftalikTabiGO = nullptr;
  std::vector<int> pasifGorevTabiRenk{150, 150, 150, 255};  // 8-bit RGBA of an unselected tab title
  plat::Object* tamamlanmamisGorevOrnek = nullptr;  // templates
  plat::Object* tamamlanmisGorevOrnek = nullptr;
  plat::Object* kompleTamamlamaOrnek = nullptr;
  std::vector<std::string> gorevGorselleriList;     // sprite names by quest type
  std::vector<std::string> yaratikGorselleriList;   // by creature kind
  std::vector<std::string> gorevOdulGorselleriList;  // gold, three chests, clover, book

  // ===== Class-wide state =====

  // Puts every class-wide field below back to its initial value, as a fresh process has it.
  static void SinifDurumunuSifirla();

  // The match set-up group (OyunBaslangicVerileri); fighter 0 is "OyuncuKarakter", 1 to 3
  // "DusmanKarakter1" to "DusmanKarakter3".
  // Row per fighter, column per worn slot: an item number, or -1 for an empty slot.
  static inline std::array<std::array<int, kGiyilmisSlotSayisi>, kOyuncuSayisi> statikOyuncuEnvanteri{};
  static inline std::array<bool, kOyuncuSayisi> statikOyuncuKopekZirhlari{};
  static inline std::array<int, kOyuncuSayisi> dusmanKarakterNumaralari{};
  static inline std::array<int, kOyuncuSayisi> dusmanKarakterKiyafetleri{};
  static inline std::array<int, kOyuncuSayisi> dusmanKarakterTenRenkleri{};
  static inline std::array<std::string, kRakipSayisi> secilenFakeNickler{};
  static inline std::array<Resim, kRakipSayisi> secilenBayraklar{};
  // A permutation of 0 to 3: entries 0 to 2 the rivals' start points, entry 3 the player's.
  static inline std::array<int, kOyuncuSayisi> baslangicPozisyonlari{};
  // 0 no boss; 1 to 4 the boss of this mode-2 match.
  static inline int bossNum = 0;
  // Dog items are 42 to 53, dog k being item 42 + k.
  static constexpr int kIlkKopekItemi = 42;
  static constexpr int kKopekSayisi = 12;

  // Catalogues. The character and dog lists gain a full set on every menu load; entry k of the
  // first set is always record k, and readers only index those.
  static inline std::vector<Karakter> karakterlerList;
  static inline std::vector<Kopek> kopeklerList;
  static inline std::vector<RakipYaratik> yaratiklarList;  // built once per process
  static inline bool yaratikListesiOlusturuldu = false;

  // The phrase table, read as [row, language]. Until the first menu start-up publishes the
  // holder's table this is an empty placeholder of 2000 rows by 2 columns.
  static inline IfadeTablosuRef ifadeler = std::make_shared<IfadeTablosu>(IfadeTablosu::kSatirSayisi, 2);
  // The web service's base address followed by kWebYolu.
  static inline std::string webHost;
  static inline int oyunModu = 0;     // 0 "PvE", 1 "PvP", 2 "Day&Night"
  static inline int oyunZorlugu = 0;  // 0 to 4
  static inline std::string oyuncuIsim;
  static inline Resim oyuncuBayrak;
  static inline int seciliKopekNo = 0;  // worn dog item minus 42, -1 with none worn
  static inline std::string envanterStringi;
  static inline std::string gunlukGorevStringi;
  static inline std::string haftalikGorevStringi;
  // Totals of the worn-inventory computation, for the inventory's stats panel.
  static inline int baslangicTabancaMermiSayisi = 0;
  static inline int baslangicPompaliMermiSayisi = 0;
  static inline int baslangicTufekMermiSayisi = 0;
  static inline int baslangicBombaSayisi = 0;
  static inline float kosuHizi = 50.f;
  static inline int zirh = 0;

  // ===== Instance state (one menu load) =====

  // Profile, filled by OyuncuVerileriniAl.
  int mergeSayisi = 0;
  int seciliKarakterNo = 0;
  int seciliKarakterKiyafet = 0;
  int seciliKarakterTenRengi = 0;
  int envanterTutorialAsama = 0;
  int oyunBitirmeSayisi = 0;
  int sandikAcilmaSayisi = 0;
  int kristalSayisi = 0;
  int oldurulenSonBoss = 0;
  std::string genelYeteneklerString;
  GenelYetenekSeviyeleri genYetSev{};
  int yoncaSayisi = 0;
  int kitapSayisi = 0;
  int yeniSeviye = 0;
  int oyuncuXP = 0;
  int oyuncuSeviye = 0;
  bool tutorialTamamlandi = false;
  int yzZorluk = 0;
  int para = 0;
  int seciliDil = 0;
  bool efektAcik = true;
  bool muzikAcik = true;

  // Catalogues of this menu load.
  std::vector<ItemOzellik> itemOzellikleri;
  std::vector<Bosslar> bossBilgileri;
  std::vector<int> sahipOlunanMaxItemler;

  // The rival nickname table, empty until a match or tutorial start fills it.
  std::vector<std::string> fakeNickler;
  std::vector<std::string> fakeUlkeler;

  std::array<bool, kSiralamaSekmeSayisi> topListYuklendi{};
  std::array<int, kSiralamaSekmeSayisi> topListGuncellemeZamanlari{};
  std::string environment = "production";
  std::string yetenekPenceresineYonlendiren;
  std::string carkifelekPenceresineYonlendiren;

  // Shell state of this menu load.
  plat::Vector3 ustParaKutusuGOOrjinalKonum{0.f};
  plat::Quaternion oyuncuKarakterBaslangicRotasyonu{1.f, 0.f, 0.f, 0.f};
  bool carkiFelekRastgeleYapildi = false;
  std::string sandigaSonYonlendiren = "Market";
  int satinAlinanSandikNo = -1;
  bool yeniGorevVar = false;
  std::shared_ptr<plat::StoreReview> _reviewManager;
  plat::RoutineHandle parmakRutin;

  // Scene data of the shell.
  std::vector<plat::AudioSource*> sesKaynaklari;  // menu sounds by number
  plat::Object* canvasGO = nullptr;
  plat::Object* kameraGO = nullptr;
  plat::Vector3 kameraIlkPozisyon{0.f};
  plat::Object* karakterAvatarGO = nullptr;
  plat::Object* kopekAvatarGO = nullptr;
  plat::Object* ustParaKutusuGO = nullptr;
  // The chest card: the scene names a template, the start-up puts a switched-off copy here.
  plat::Object* SandikKarti = nullptr;
  plat::Object* mesajKutusuPurpleGO = nullptr;
  plat::Object* parmakGO = nullptr;
  plat::Object* yeniSeviyePencere = nullptr;
  plat::Text* levelupMetin = nullptr;
  plat::Object* anaMenuSandikGO = nullptr;
  plat::Object* girisOkGO = nullptr;
  plat::Object* sagMenuGO = nullptr;
  plat::Object* agacGO = nullptr;
  plat::Object* karakterButonuOk = nullptr;
  plat::Object* envanterGeriButonGO = nullptr;
  plat::Image* arayuzZorlukResim = nullptr;
  plat::Image* arayuzZorlukResim2 = nullptr;
  plat::Image* arayuzModResim = nullptr;
  plat::Image* arayuzModResim2 = nullptr;
  std::vector<std::string> zorlukSpriteleri;  // sprite names, difficulty 0 to 4
  std::vector<std::string> modSpriteleri;     // sprite names, mode 0 to 2
  plat::Object* karakterAvatarSecimPenceresiTamamButon = nullptr;
  plat::Object* networkHatasiPencereGO = nullptr;
  std::vector<int> sandikFiyatlari;  // entry 0 the normal chest

  // Scene data of the windows, bound here so their code lands on widgets that already stand.
  // "Lobby" is both lobiArayuzGO and lobiKapsayici.
  plat::Object* lobiArayuzGO = nullptr;
  plat::Object* lobiKapsayici = nullptr;
  plat::Object* marketArayuzGO = nullptr;
  plat::Object* gorevlerPencereGO = nullptr;
  plat::Object* envanterPencere = nullptr;
  plat::Object* ayarlarPencereGO = nullptr;
  plat::Object* bayrakSecimPencere = nullptr;
  plat::Object* bayrakSecimiList = nullptr;
  plat::Object* bayrakKartiOrnek = nullptr;  // a template
  plat::Object* silmeButonu = nullptr;
  plat::Object* modModArayuz = nullptr;
  plat::Object* zorlukModArayuz = nullptr;
  std::vector<plat::Object*> modCerceveleri;     // per mode 0 to 2
  std::vector<plat::Object*> zorlukCerceveleri;  // per difficulty 0 to 4
  plat::Object* bossPenceresi = nullptr;
  // Labels the language routine writes.
  plat::Text* dukkanArayuzBaslik = nullptr;
  plat::Text* dukkanSandiklarBaslik = nullptr;
  plat::Text* dukkanNormalSandikMetin = nullptr;
  plat::Text* dukkanEpikSandikMetin = nullptr;
  plat::Text* dukkanTitanSandikMetin = nullptr;
  plat::Text* anaMenuKopeklerMetin = nullptr;
  plat::Text* modArayuzMetin = nullptr;
  plat::Text* zorlukArayuzMetin = nullptr;
  plat::Text* genelYetenekCevirButonMetin = nullptr;
  plat::Text* genelYetenekKapatButonMetin = nullptr;
  plat::Text* baslangicPozisyonlariMetin = nullptr;
  // Chests.
  std::vector<plat::Object*> sandiklarGOList;
  std::vector<plat::Object*> sandikParlamalarGOList;
  plat::Object* SandikAcButon = nullptr;
  plat::Object* SandikAlButon = nullptr;
  plat::Text* envanterSandikFiyatMetin = nullptr;
  std::string copKutusu;  // sprite name
  // Wheel.
  plat::Object* carkifelekPencereGO = nullptr;
  plat::Object* CarkifelekDonenKisim = nullptr;
  plat::Object* carkifelekEfekt1Go = nullptr;
  plat::Object* carkifelekCevirButonu = nullptr;
  plat::Animation* kalanYoncaAnim = nullptr;
  plat::Object* yoncaYokMesajKutusu = nullptr;
  // General skills.
  plat::Object* yeteneklerPenceresiGO = nullptr;
  std::vector<plat::Object*> yetenekKutulariList;
  plat::Object* genelYetenekCevirButon = nullptr;
  plat::Object* genelYetenekKapatButon = nullptr;
  // Rankings, per tab.
  plat::Object* toplistPencereGo = nullptr;
  std::vector<plat::Object*> topListScroll;
  std::vector<plat::Object*> topListListeKapsayici;
  std::vector<plat::Object*> topListYukleniyorGO;
  std::vector<plat::Object*> topListOyuncuListeElemani;
  std::vector<plat::Text*> topListTabMetinler;
  std::vector<plat::Object*> topListTabFokuslar;
  std::vector<plat::Text*> topListKalanSureMetinler;
  std::vector<plat::Object*> topListKalanSureMetinGOlar;
  plat::Object* topListElemaniOrnek = nullptr;  // a template
  // Rating.
  plat::Object* ratePencereGO = nullptr;
  std::vector<plat::Image*> rateYildizImageleri;
  std::string rateDoluYildiz;  // sprite names
  std::string rateBosYildiz;
  plat::Object* rateButton = nullptr;
  plat::Object* rewiewEvetButonu = nullptr;

  // Scene data.
  // Flag pictures, each named by a lower-case two-letter country code; entry kYedekBayrakNo is
  // the fallback flag. The scene lists them by name (ulkeBayrakIsimleri); the start-up looks the
  // pictures up before anything asks for a flag.
  std::vector<std::string> ulkeBayrakIsimleri;
  std::vector<Resim> ulkeBayraklari;
  plat::Text* paraMetin = nullptr;  // the gold label of the money box
  plat::Button* mod2SecmeButon = nullptr;
  plat::Object* mod2TamamlandiMetinGO = nullptr;
  plat::Text* karaTahtaMetin = nullptr;  // the message board standing in the menu scene

  // Actions handed to VTyeEylemGonder in this menu load, oldest first (each is also posted).
  std::vector<std::string> gonderilenEylemler;

  // ===== Avatar, character choice and the menu's dog (ArayuzYonetimAvatar.cpp) =====
  static constexpr int kKarakterSayisi = 15;
  static constexpr int kKiyafetSayisi = 4;
  static constexpr int kTenRengiSayisi = 3;
  // Draws character `karakterNo` in outfit `kiyafet` and skin `tenRengi` onto `avatarNesnesi`
  // (the menu avatar or a loading avatar): body, bones and accessories, the outfit component's
  // record of the character, the idle pose.
  void AvatarCiz(plat::Object* avatarNesnesi, int karakterNo, int kiyafet, int tenRengi);
  // Dog `kopekNo` on `cizilecekAvatar`: size, model, armour and helmet when `zirhVar`, its sounds.
  void KopekAvatarCiz(int kopekNo, plat::Object* cizilecekAvatar, bool zirhVar);
  void AvatarSecimPenceresiAc();
  // The first-run opening: two frames on.
  plat::Routine BekleAvatarSecimPenceresiAc();
  void AvatarKarakterSecimiButonTiklandi(bool artis);
  void AvatarKiyafetSecimiButonTiklandi(bool artis);
  void AvatarTenRengiSecimiButonTiklandi(bool artis);
  // One arrow press: `deger` steps round 0 .. adet - 1, the avatar is drawn and its loadout row
  // rebuilt, and `etiket` shows phrase ifadeTabani + the new value.
  void AvatarSecimiAdimla(int& deger, bool artis, int adet, plat::Text* etiket, int ifadeTabani);
  void AvatarSecimTamamButonuTiklandi();
  void AvatarPenceresiKalemButonTiklandi();
  void IsimDegistirTamamButonuTiklandi();
  // The three rankings tabs forget their lists: the next opening of each fetches it again.
  void TopListeleriSifirla();
  // The selected dog's bark and dig sounds, from "Sesler" under the dog avatar.
  void SeciliKopeginSesleriniAl(int kopekNo);
  void KopekHavlama();
  void KopekKazma();
  // A stored look outside the catalogue (only a damaged store holds one) reads as the first-run
  // look; the store is left as it is.
  void AvatarSeciminiDogrula();
  // The "avatar" and "dog" parts of the run report's "menu" section.
  void AvatarRaporaEkle(plat::ReportValue& menu) const;
  static void AvatarCagrilariniKaydet(plat::ComponentRegistry& reg);
  void AvatarAlanlari(plat::FieldVisitor& f);

  plat::Object* karakterAvatarSecimPenceresi = nullptr;
  plat::Text* avatarPenceresiAvatarMetin = nullptr;
  plat::Text* avatarPenceresiKiyafetMetin = nullptr;
  plat::Text* avatarPenceresiTenRengiMetin = nullptr;
  // Twelve material names each, index skin + 3 x outfit: material group 0 and 1.
  std::vector<std::string> battleRoyaleGenelMateryalleri;
  std::vector<std::string> vantorApocalypseGenelMateryalleri;
  std::vector<plat::Object*> seciliKopeginHavlamalari;
  std::vector<plat::Object*> seciliKopeginKazmalari;
  int kopekHavlamaSesSira = 0;
  // Each dog sound played in this menu load: the sound object's name, game time and pitch.
  struct CalinanKopekSesi {
    std::string isim;
    float zaman;
    float perde;
  };
  std::vector<CalinanKopekSesi> calinanKopekSesleri;

 private:
  static inline plat::Ref<ArayuzYonetim> etkin_;
  // The audio source of the scene object `isim`, inactive ones included; null when none.
  plat::AudioSource* SahneSesi(std::string_view isim) const;
  // Plays menu sound `sesNo` at `perde` while effects are on, and notes it.
  void SesCal(int sesNo, float perde);
  // Phrase `satir` in the chosen language.
  std::string Ifade(int satir) const;
  void OlusturmaAdimlari();
  void IlkKareAdimlari();
  void BayraklariYukle();
  void ParaMetniniGuncelle();
  // Reads an integer key, or writes the default there when it is missing.
  static int VarsayilanliIntOku(const char* anahtar, int varsayilan);
};

}  // namespace game
