#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

#include "game/data/GenelYetenekler.h"
#include "game/data/IfadeTablosu.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace plat {
class Animation;
class AudioSource;
class Light;
class Slider;
class Camera;
class Image;
class Object;
class Slider;
class SpriteRenderer;
class Text;
}

namespace game {

class KameraKontrolcu;
class KarakterKontrolcu;
class LootKontrol;

// The twelve arguments of one fighter's set-up (AvatarCiz), in its parameter order.
struct AvatarCizArgumanlari {
  int oyuncuNo = 0;
  plat::Object* karakterAvatarGO = nullptr;
  int karakterNo = 0;
  int kopekNo = -1;
  bool yapayZeka = false;
  bool ciftMermi = false;
  bool kopekZirh = false;
  bool elektrik = false;
  bool saglikButonu = false;
  bool fedai = false;
  int kiyafet = 0;
  int tenRengi = 0;
};

// The match controller, on the object "OyunYonetimi" of the scenes "Ada" and "Ogretici". It
// builds the whole match in one pass when its object is created (Awake: "OyunYonetimi" is the
// scene's first object, so nothing else has woken yet), then runs it through its routines.
//
// The set-up reads the menu's hand-over (the class-wide fields of ArayuzYonetim) and the
// profile; it never writes the hand-over. Operations that belong to the other parts of the match
// (fighter set-up, spawn points, pools, spawning, the clock, the day and night) are called at
// their places in the set-up and grow with those parts.
class OyunYonetimi : public plat::Component {
  PLAT_COMPONENT(OyunYonetimi)

 public:
  static constexpr int kOyuncuSayisi = 4;
  static constexpr int kSureModNormal = 190;      // modes 0 and 1
  static constexpr int kSureUzun = 500000;        // mode 2's days and nights, the tutorial
  static constexpr float kGolgeMesafesi = 80.f;
  static constexpr int kHedefFrameHizi = 30;
  static constexpr float kVarsayilanKameraBoyu = 19.f;

  OyunYonetimi();
  OyunYonetimi(const OyunYonetimi&) = default;

  void Fields(plat::FieldVisitor& f) override;

  // Creation: the whole set-up, in one call.
  void Awake() override;
  // The first frame.
  void Start() override;
  // Counts frames for the frame-rate measure.
  void Update() override;
  void OnDestroy() override;

  plat::Routine LateStart();
  // Plays effect sound `sesNo` at a slightly varied pitch, while effects are on.
  void EfektCal(int sesNo);
  // Frames counted since the last measure over the game time since then, shown as "N FPS".
  void FrameHesap();
  // The first of `nesne` and its descendants (inactive ones included, the object itself first,
  // then depth first) whose name contains `isim`; null when none does or `nesne` is null.
  static plat::Object* BaskasindaBulIceren(plat::Object* nesne, std::string_view isim);

  // The arguments the set-up hands AvatarCiz for fighter slot `oyuncuNo` (0 to 3).
  AvatarCizArgumanlari AvatarSatiri(int oyuncuNo) const;

  // ---- Fighter set-up ----
  void AvatarCiz(int oyuncuNo, plat::Object* karakterAvatarGO, int karakterNo, int kopekNo, bool yapayZeka,
                 bool ciftMermi, bool kopekZirh, bool elektrik, bool saglikButonu, bool fedai, int kiyafet,
                 int tenRengi);

  // ---- Spawn points and pools ----
  void DonanimSpawnNoktalariniAl();
  void YaratikSpawnNoktalariniAl();
  void SaglikCadirSpawnNoktalariniAl();
  void SandikSpawnNoktalariniAl();
  void DonanimHavuzuOlustur();
  void SaglikHavuzuCadirOlustur();
  void XpLootHavuzuOlustur();
  void ParaLootHavuzuOlustur();
  void KanEfektHavuzuOlustur();
  // Kept for the crystal drop, which nothing runs: the match never builds this pool.
  void KristalLootHavuzuOlustur();
  // The cyclic takers: the next object of the pool, switched off first even when still in use;
  // null only for an empty pool.
  plat::Object* HavuzdanXpLootAl();
  plat::Object* HavuzdanParaLootAl();
  plat::Object* HavuzdanKristalLootAl();
  plat::Object* HavuzdanKanEfektAl(int kanTuru);
  // A free tent health kit within three tries, else null.
  plat::Object* HavuzdanSaglikCadirAl();

  // ---- Creatures ----
  void DalgaSpawnNumaralariVeMiktarlariAta();
  void YaratikHavuzuOlustur();
  void SandikHavuzuOlustur();
  void YaratikSpawnla(int bossNum, int denemeSayisi);

  // ---- Equipment ----
  void SilahSpawnla();
  void SaglikSpawnla();
  void SaglikCadirSpawnla();
  void CantaSpawnla();
  void MermiSpawnla();
  // A fighter has taken a piece of equipment or health.
  void DonanimAlindi(plat::Object* alinan);

  // The player has taken a support piece of kind `lootTuru`.
  void DestekLootuAlindi(const std::string& lootTuru);
  plat::Routine BirikenleriSpawnla();
  plat::Routine GereksizLootlariTemizle();

  // ---- Clock, day and night; score, deaths, ranking and the end of the match ----
  // (OyunYonetimiSaat.cpp, OyunYonetimiSiralama.cpp)
  // The clock: one step per second of game time (per 0.01 s in the fast finish).
  plat::Routine KalanSureGuncelle();
  // "m:ss" for `sure` seconds (the minutes unpadded).
  static std::string DakikaSaniyeFormati(int sure);
  // Raises the pending-spawn counters for `sure` seconds left: the match's table, or mode 2's
  // days' table when `gunduzTablosu`.
  void BirikenSpawnlariArtir(int sure, bool gunduzTablosu);
  // Mode 2: a day (its dawn when `onceAydinlat`), then the night or, after the ninth, the boss.
  plat::Routine GunduzBaslat(bool onceAydinlat);
  plat::Routine GeceBaslat();
  plat::Routine GeceGunduzDalgasiBaslat();
  void BossBolumuBaslat(bool onceAydinlat);
  // One creature of the night has died: counts it, ends the night when it was the last one and
  // the wave is done, and moves the moon slider.
  void GeceYaratigiOldu();
  // Starts the next day when the night has no creature left and its wave is done; true if it did.
  bool GeceBittiyseGunduzBaslat();
  // The light of one dawn or dusk step i (0 to 255).
  void IsikAdimi(int i, float yogunluk);

  // Points to a fighter by object name; a death notice; the ranking boxes' re-sort.
  void OyuncuyaPuanEkle(const std::string& oyuncuAdi, int puan);
  plat::Routine SiralamalariDegistir();
  void OyuncuOldu(const std::string& oyuncuAdi, plat::Object* olenOyuncuGO);
  void HerkesOlduOyunaDevamTiklandi();
  void HerkesOlduOyunuBitirTiklandi();
  // The one end of a match: "SureDoldu" (time-up) or "OyuncuOldu" (the player died).
  void OyunuBitir(const std::string& bitisNedeni);
  // The boss of mode 2 has died: the victory.
  void BossOldu();
  // Places (0 first) of the player and the three rivals, and the player's trophies outside
  // mode 2, from the four slots' points.
  struct Siralar {
    int oyuncu = 0;
    std::array<int, 3> botlar{};
    int kupa = 0;
  };
  static Siralar SiralariHesapla(const std::array<int, kOyuncuSayisi>& puanlar);
  // The match record posted at the end ("oyunbitti:...").
  std::string MacKaydi(const std::string& bitisNedeni) const;
  // Creature deaths and the end screens (their own parts of the match).
  void YaratikOldu(plat::Object* olen, plat::Object* olduren, bool spawned);
  plat::Routine BekleBitisEkraniCikar();
  plat::Routine BekleBossBitisEkraniCikar();
  plat::Routine BekleYaratiklariOldurAciklamaKapat();

  // Clock and end state.
  static constexpr int kBossSuresi = 140;
  // Pending equipment spawns the clock raises and the spawn scheduler works off.
  int birikenSilahSpawni = 0;
  int birikenMermiSpawni = 0;
  int birikenCantaSpawni = 0;
  int birikenSaglikCadirSpawni = 0;
  int birikenSaglikSpawni = 0;
  int birikenZirhSpawni = 0;
  int birikenSandikSpawni = 0;
  bool herkesOlduBitir = false;
  int tikSayisi = 0;             // ticks the clock has played (or would have, with effects off)
  std::string bitisNedeni;       // the reason the match ended with, empty while it runs
  int olenKisiSayisi = 0;
  int oyuncuYaratikOldurmeSayisi = 0;
  int oyuncuSira = 0;
  int bot0Sira = 0;
  int bot1Sira = 0;
  int bot2Sira = 0;
  int kazanilanKupa = 0;
  plat::RoutineHandle siralamaDegistirRutin;
  // Mode 2's nights.
  bool geceSuruyor = false;      // a night has begun and no day has followed it yet
  bool geceGunduzDalgasiSuruyor = false;
  int geceGunduzAktifYaratikSayisi = 0;
  int buGeceOldurulenYaratikSayisi = 0;
  int buGeceSpawnSayisi = 0;     // spawns the night's wave has made so far
  int questBitirMuzikSirasi = 0;
  // Scene objects of the clock, the day and night, the boss phase and the end.
  plat::Text* kalanSureArayuzText = nullptr;
  plat::Slider* gunesSlider = nullptr;
  plat::Slider* aySlider = nullptr;
  plat::Object* olumCemberi = nullptr;
  plat::Light* globalIsik = nullptr;
  plat::Object* BossYonlendiriciOk = nullptr;
  plat::Object* bossSilinecekler = nullptr;
  plat::Object* oyuncuBossSpawnNoktasi = nullptr;
  plat::Object* bossGO = nullptr;
  plat::AudioSource* questBitir1 = nullptr;
  plat::AudioSource* questBitir2 = nullptr;
  plat::AudioSource* questBitir3 = nullptr;
  plat::AudioSource* questBasla = nullptr;
  plat::AudioSource* bossBasla = nullptr;
  plat::Object* herkesOlduPaneli = nullptr;
  plat::Animation* oyuncuPuanAnimasyon = nullptr;
  plat::Object* seviyeSecimGO = nullptr;
  plat::Object* joystickCanvasGO = nullptr;

  // ---- Settings, help windows and the connection watch ----
  void AyarlarButonTiklandi();
  void AyarlarButonKapatTiklandi();
  void OyundanCikTiklandi();
  void SesEfektleriniDegistir(bool yeniDurum);
  void MuzikleriDegistir(bool yeniDurum);
  void AdaptifKameraDegistir(bool yeniDurum);
  void AmacPencereTamamTiklandi();
  void GeceGunduzAciklamaKapat();
  void YaratiklariOldurAciklamaKapat();
  plat::Routine BekleGeceGunduzAciklamaKapat();
  plat::Routine BaglantiKontrol();
  void BaglantiHatasiOkTiklandi();

  // ---- Web service ----
  // Started as routines of this controller and never waited for.
  plat::Routine VTyeEylemGonder(std::string eylem);
  plat::Routine VTyeKupaGonder(std::string veri);

  // ---- Creature and chest pools, spawning, equipment spawning and the loot clean-up ----
  // Speed and damage factors of the pooled creatures, by finished matches (mode 2: its own pair).
  struct YaratikCarpanlari {
    float hiz = 0.f;
    float hasar = 0.f;
  };
  static YaratikCarpanlari BitirmeCarpanlari(int oyunModu, int oyunBitirmeSayisi);
  // The rows of the wave table the pool is built from: [ilk, son).
  static std::pair<int, int> HavuzSatirlari(int oyunModu, int bossNum);
  void SandikSpawnla();
  void ZirhSpawnla();
  void SpawnerSpawnladi(plat::Object* spawnlanan);
  static plat::Vector3 CemberdeRastgeleNokta(float yaricap);
  plat::Vector3 DonanimSpawnNoktasiBul(int lootSinif);
  plat::Object* SaglikCadirSpawnNoktasiBul();
  void LootunParlakliginiYokEt(plat::Object* parlakligiAlinacakLoot);
  // One placer step: the first item of sub-pool `altHavuz` to P, registered under `sinif`; an
  // empty sub-pool sets `sayac` to -50.
  bool DonanimYerlestir(int sinif, int altHavuz, const plat::Vector3& P, int& sayac);
  void SiraliDonanimSpawnla(int sinif, const std::vector<int>& siralar, int& sira, int taban, int& sayac);
  // One step of the scheduler: the first pending spawn in priority order; false when none is due.
  bool BirikenBirSpawn();
  // The clean-up's group minima (bag, hat, armour, pistol, axe, sniper, machine gun, shotgun),
  // with the player's own capped levels in `insanSeviyeleri`.
  std::array<int, 8> GrupEnAzlari(std::array<int, 8>& insanSeviyeleri) const;
  // Sends the nearest wandering creature to the player's place, every 8 s from 2 s on.
  plat::Routine OyuncuyaYaratikGonderPeriyodu();
  std::vector<plat::Object*> bosslar;  // boss templates, entry b - 1 for boss b
  // Counts kept for the run report.
  int spawnlananYaratikSayisi = 0;
  int sayilanOlumSayisi = 0;
  int cagrilanOlumSayisi = 0;
  int oyuncuyaGonderilenSayisi = 0;

  // ===== State =====

  // The clock: remaining seconds of the match.
  static inline int kalanSure = 0;
  // Day&Night's days before the boss fight: 10 in the game; a run started from the command line
  // with --days may shorten it, so tests and soak runs reach the boss fight.
  static constexpr int kGunSayisi = 10;
  static inline int baslangicGunSayisi = kGunSayisi;

  // Match identity.
  int oyunModu = 0;
  int bossNum = 0;
  bool bossSavasi = false;
  bool ogretici = false;  // the scene's value, then set while the tutorial is not finished
  bool oyunBitti = false;
  int seciliDil = 0;
  IfadeTablosuRef ifadeler;

  // Copy of the profile.
  int oyunBitirmeSayisi = 0;
  int mod1OyunBitirmeSayisi = 0;
  int zorlukDuzeyi = 0;
  int oyuncuXP = 0;
  int oyuncuSeviye = 0;
  int oldurulenSonBoss = 0;
  GenelYetenekSeviyeleri genYetSev{};

  // Fighters.
  plat::Object* oyuncuKarakter = nullptr;
  plat::Object* dusmanKarakter1 = nullptr;
  plat::Object* dusmanKarakter2 = nullptr;
  plat::Object* dusmanKarakter3 = nullptr;
  std::vector<KarakterKontrolcu*> oyuncuKontrolculeri;
  std::array<int, kOyuncuSayisi> oyuncuKarakterNumaralari{};
  bool fedaiVerildi = false;
  bool oyuncuyaGorunenVerildi = false;
  int spawnlanacakMaxSilah = 0;
  bool gercekOyuncununTabancasiVar = false;
  // The support items laid for a new player (the report lists them).
  struct KonanDestekLootu {
    std::string isim;
    float mesafe = 0.f;
    int mermi = 0;
  };
  std::vector<KonanDestekLootu> konanDestekLootlari;
  // Material names: skin tone + 3 x outfit.
  std::vector<std::string> battleRoyaleGenelMateryalleri;
  std::vector<std::string> vantorApocalypseGenelMateryalleri;
  OyunYonetimi* oyunYonetimiScript = nullptr;
  KarakterKontrolcu* oyuncuKarakterScript = nullptr;
  plat::Object* kameraGO = nullptr;
  plat::Camera* kameraKomponent = nullptr;
  KameraKontrolcu* kameraKontrolcu = nullptr;
  plat::Object* canvasGO = nullptr;

  // Ranking display.
  std::array<int, kOyuncuSayisi> oyuncuPuanlari{};
  std::array<int, kOyuncuSayisi> oyuncuSiralamalari{};
  std::vector<plat::Object*> siralamaKutulari;
  std::array<plat::Text*, kOyuncuSayisi> siralamaTextleri{};
  std::array<plat::Image*, kOyuncuSayisi> siralamaFotolari{};
  std::array<plat::Image*, kOyuncuSayisi> siralamaBayraklari{};
  std::vector<std::string> kafaFotolari;  // sprite names by character number
  std::array<int, kOyuncuSayisi> siralamaOdulMiktari{};
  plat::Object* siralamaPaneli = nullptr;

  // Clock and frame rate.
  plat::RoutineHandle sureRutin;
  int fpsVeriGonerimZamani = 0;
  int gonderilecekFPS = 0;
  int saniyedekiFrameSayisi = 0;
  float sonFrameZamani = 0.f;
  plat::Text* fpsMetin = nullptr;

  // Creature and spawn bookkeeping.
  int yaratikSayisi = 0;
  int olenYaratikSayisi = 0;
  int beklenenYaratikSayisi = 0;
  int beklenenYaratikSayisiOrj = 0;
  int spawnTieri = 0;
  int cikarilacakSilahLootSira = 0;
  int cikarilacakMermiLootSira = 0;
  int cikarilacakCantaLootSira = 0;
  int cikarilacakZirhLootSira = 0;
  int cikarilacakSaglikLootSira = 0;
  int donanimSpawnNoktasiSira = 0;
  int saglikCadirSpawnNoktasiSira = 0;
  int sandikSpawnNoktasiSira = 0;
  int oyuncuSpawnNoktasiSira = 0;
  int kazanilanToplamPara = 0;
  int gercekOyuncununOldurduguOyuncuSayisi = 0;

  // Mode 2.
  int gunduzSuresi = 0;
  int kalanGunSayisi = 0;
  int geceGunduzDalgaSirasi = 0;

  // Settings and sound.
  bool efektAcik = false;
  bool muzikAcik = false;
  bool adaptifKamera = false;
  std::vector<plat::AudioSource*> oyunMuzikleri;
  plat::AudioSource* oyunMuzigi = nullptr;
  std::vector<plat::AudioSource*> sesKaynaklari;  // effect sounds by number

  // Scene objects of the start-up.
  plat::Object* ayarlarPencere = nullptr;
  plat::Object* navMeshNormal = nullptr;
  plat::Object* navMeshBoss = nullptr;
  plat::Object* GeceGunduzAciklama = nullptr;
  plat::Object* YaratiklariOldurAciklama = nullptr;
  plat::Object* gunPaneli = nullptr;
  plat::Text* gunText = nullptr;
  plat::Object* gunesGostergePaneli = nullptr;
  plat::Object* ayGostergePaneli = nullptr;
  plat::Object* kalanSurePaneli = nullptr;
  plat::Object* paraGostergePaneli = nullptr;
  plat::Object* seviyeXPPaneli = nullptr;
  std::vector<plat::SpriteRenderer*> cadirLogoYerleri;
  std::string kizilayLogo;  // sprite name
  plat::Object* oyunAmaciPencereGO = nullptr;
  plat::Object* amacMetin = nullptr;
  plat::Object* amacButonMetin = nullptr;
  plat::Object* networkHatasiPencereGO = nullptr;
  plat::Object* yuklemeSahneGO = nullptr;
  plat::Object* yuklemeBari = nullptr;
  plat::Object* yuklemeBariMetin = nullptr;

  // Spawn points (filled by the collectors), fighters' start points and templates (scene data).
  std::vector<plat::Vector3> donanimSpawnNoktalari;
  std::vector<plat::Object*> saglikSpawnNoktalariCadir;
  std::vector<plat::Object*> sandikSpawnNoktalari;
  std::vector<std::vector<plat::Vector3>> yaratikNoluSpawnNoktalari;
  std::vector<plat::Object*> oyuncuSpawnNoktalari;
  plat::Object* bossSpawnNoktasi = nullptr;
  std::vector<plat::Object*> silahLootlari;
  std::vector<plat::Object*> mermiLootlari;
  std::vector<plat::Object*> CantaLootlari;
  std::vector<plat::Object*> ZirhLootlari;
  std::vector<int> silahLootSiralari;
  std::vector<int> mermiLootSiralari;
  std::vector<int> cantaLootSiralari;
  std::vector<int> zirhLootSiralari;
  std::vector<plat::Object*> yaratiklar;
  std::vector<plat::Object*> yaratikHavuzu;
  std::vector<plat::Object*> aktifYaratiklar;
  // The ground equipment present; a fighter's death drop appends its two pieces.
  std::vector<plat::Object*> varolanDonanimlar;
  std::vector<plat::Object*> sandikHavuzu;
  std::array<std::array<int, 2>, 40> dalgaSpawnYaratiklari{};
  std::array<std::array<int, 2>, 40> dalgaSpawnSayilari{};
  std::vector<std::vector<plat::Object*>> donanimHavuzu;
  std::vector<std::vector<plat::Object*>> aktifDonanimlar;
  plat::Object* saglikLootu = nullptr;
  plat::Object* xpLootOrnek = nullptr;
  plat::Object* paraLootOrnek = nullptr;
  plat::Object* kristalLootOrnek = nullptr;
  plat::Vector3 bossSpawnPozisyonu{0.f};
  std::vector<plat::Object*> saglikHavuzuCadir;
  int saglikHavuzuCadirSira = 0;
  std::vector<plat::Object*> xpLootHavuzu;
  int xpLootSirasi = 0;
  std::vector<plat::Object*> paraLootHavuzu;
  int paraLootSirasi = 0;
  std::vector<plat::Object*> kristalLootHavuzu;
  int kristalLootSirasi = 0;
  // The blood effect templates by blood kind (0 fighters, 1 to 4 creatures).
  std::vector<plat::Object*> kanEfektOrnek;
  std::array<std::vector<plat::Object*>, 5> kanEfektHavuzu{};
  std::array<int, 5> kanEfektSirasi{};
  std::vector<std::string> bossOdulGorselleri;
  std::vector<std::string> bossBossGorselleri;
  std::vector<plat::Object*> oyunSonuSiralamaEfektleri;  // the result effects, entries 0 to 3 used

  // ---- The tutorial's end (OyunYonetimiOgretici.cpp) ----
  // The end of a run in tutorial mode: the match stops, nothing is counted, stored, paid or
  // posted, and the tutorial loads again a few seconds later.
  static constexpr float kOgreticiYenidenBaslamaSuresi = 3.f;
  void OgreticideOyunuBitir(const std::string& neden);
  plat::Routine BekleOgreticiyiYenidenYukle();

  // ---- Kill counts of the run report ----
  // Creature deaths by killer name, and the pickups creatures threw: [count, total amount].
  std::map<std::string, int> yaratikOldurmeleri;
  std::array<int, 2> xpDusmeleri{};
  std::array<int, 2> paraDusmeleri{};

  // ---- End screens, rewards and the way back to the menu; the return from the background ----
  // (OyunYonetimiBitis.cpp, OyunYonetimiAyarlar.cpp)
  void OyunSonuUcKatAlButonBasildi();
  plat::Routine UcKatOdulGuncelle();
  void OyunTamamlanmaButonuTiklandi();
  // Loads `sahneAdi` behind the loading bar; the match goes with the scene it replaces.
  plat::Routine SahneYukle(std::string sahneAdi);
  // The experience that takes the profile from level `seviye` - 1 to `seviye`.
  static int SeviyeXPGereksinimi(int seviye);
  // The trophy record: twelve fields joined by ":"; a ":" inside a nickname becomes "_" so the
  // server still reads twelve fields.
  std::string KupaVerisiOlustur() const;
  // Mode 2's verdict 2 x boss - days left + 8.
  int GeceGunduzKarari() const;
  // The title row and the result effect entry of the end screen for this match's result.
  struct BitisSonucu {
    int baslikSatiri = 0;
    int efekt = 0;
  };
  BitisSonucu BitisSonucunuBul() const;
  // The loading bar's percentage for `ilerleme` (0 to 1): ties to even.
  static int YuklemeYuzdesi(float ilerleme);
  void OnApplicationFocus(bool hasFocus) override;
  void BitisEkraniAlanlari(plat::FieldVisitor& f);
  // What the end screen writes and shows.
  std::string kupaVerisi;
  int toplananKristal = 0;
  int toplananParaGlobal = 0;
  int kazanilanSiralamaParasiGlobal = 0;
  int oyunSonuKazanilanXP = 0;                 // e, the experience the match earned
  std::vector<std::string> oyunSonuXPAdimlari;  // the experience label after each count step
  std::vector<int> bitisEkraniSesleri;          // effect sounds the two screens played, in order
  bool sahneYukleniyor = false;
  // When the application last lost focus (device local clock, ms); none yet in this match.
  bool arkaPlandaKalmaKaydi = false;
  int64_t arkaPlandaKalmayaBaslama = 0;
  // Scene objects of the end screen.
  plat::Object* bitisEkrani = nullptr;
  plat::Object* oyunSonuLabel = nullptr;
  plat::Object* oyunSonuKarakterFoto = nullptr;
  plat::Object* oyunSonuOduller = nullptr;
  plat::Text* rewardBaslik = nullptr;
  plat::Text* oyunSonuToplananParaText = nullptr;
  plat::Text* oyunSonuToplananParaAltMetin = nullptr;
  plat::Text* oyunSonuSiralamaParasiText = nullptr;
  plat::Text* oyunSonuSiralamaParasiAltMetin = nullptr;
  plat::Object* oyunSonuKupaPaneli = nullptr;
  plat::Text* oyunSonuKazanilanKupaText = nullptr;
  plat::Animation* oyunSonuParaAnim = nullptr;
  plat::Animation* oyunSonuSiralamaParaAnim = nullptr;
  plat::Animation* oyunSonuKupaAnim = nullptr;
  plat::Text* oyunSonuSeviyeMetin = nullptr;
  plat::Text* oyunSonuXPMetin = nullptr;
  plat::Slider* oyunSonuSeviyeSlider = nullptr;
  plat::Object* OyunSonuSeviyeIkonGo = nullptr;
  plat::Object* oyunSonuUcKatAl = nullptr;
  plat::Text* oyunSonuUcKatAlMetin = nullptr;
  plat::Object* oyunSonuTamamButonu = nullptr;
  plat::Text* oyunSonuTamamButonMetin = nullptr;
  plat::Object* sarjorGostergesiGO = nullptr;
  // The boss victory screen.
  plat::Object* BossBitisEkrani = nullptr;
  plat::Object* BossBitisEkraniCarpi = nullptr;
  plat::Object* BossBitisEkraniOduller = nullptr;
  plat::Object* BossBitisekraniButon = nullptr;
  plat::Image* bossPenceresiOdulGorseli = nullptr;
  plat::Image* bossPenceresiBossGorseli = nullptr;
  plat::Text* bossPenceresiButonMetin = nullptr;
  plat::Text* bossPenceresiOdulBaslikMetin = nullptr;
  plat::Text* bossPenceresiOdulAciklamaMetin = nullptr;
  plat::Text* bossPenceresiOldurmeOdulleriBaslikMetin = nullptr;
  // The settings window's labels.
  plat::Text* ayarlarMenuBaslikMetin = nullptr;
  plat::Text* ayarlarEfektMetin = nullptr;
  plat::Text* ayarlarMuzikMetin = nullptr;
  plat::Text* ayarlarAdaptifMetin = nullptr;
  plat::Text* ayarlarAyrilMetin = nullptr;

 private:
  void BitisEfektCal(int sesNo);
  plat::Routine SayimVurgusu(plat::Animation* anim, int sesNo);
  void AvatarCiz(const AvatarCizArgumanlari& a);
  // A switched-off copy of a ground equipment template in list `liste` of the equipment pool.
  LootKontrol* DonanimKopyala(plat::Object* sablon, int liste, int sinif);
  void PickupHavuzuOlustur(plat::Object* sablon, int sayi, float olcek, std::vector<plat::Object*>& havuz,
                           int& sira);
  void EfektDurumunuDagit();
  void AyarToggleEsitle(const char* toggleIsmi, bool durum);
  const std::string& Ifade(int satir) const;
};

}  // namespace game
