#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

#include "game/data/GenelYetenekler.h"
#include "game/data/IfadeTablosu.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace plat {
class AudioSource;
class Camera;
class Image;
class Object;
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

  // ---- Deaths of fighters (the least of it in OyunYonetimiBekleyen.cpp until the ranking lands) ----
  // Counts the death and puts that fighter's points at deaths - 100, below every living fighter.
  void OyuncuOldu(const std::string& oyuncuAdi, plat::Object* olen);
  int olenOyuncuSayisi = 0;
  // The player has taken a support piece of kind `lootTuru`.
  void DestekLootuAlindi(const std::string& lootTuru);
  plat::Routine BirikenleriSpawnla();
  plat::Routine GereksizLootlariTemizle();

  // ---- Clock, day and night ----
  plat::Routine KalanSureGuncelle();
  plat::Routine GunduzBaslat(bool onceAydinlat);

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

  // ===== State =====

  // The clock: remaining seconds of the match.
  static inline int kalanSure = 0;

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
  std::array<plat::Object*, 5> oyunSonuSiralamaEfektleri{};

  // ---- Creature deaths and kill counts (the least of the notices in OyunYonetimiOlumBekleyen.cpp) ----
  // Adds points to the ranking slot of the fighter so named; nothing in the tutorial.
  void OyuncuyaPuanEkle(const std::string& oyuncuAdi, int puan);
  // A creature died (`spawned`: a summoned minion, not counted among the expected creatures).
  void YaratikOldu(plat::Object* olenYaratik, plat::Object* olduren, bool spawned);
  // A boss died.
  void BossOldu();
  // Creatures of the day and night waves active in mode 2.
  int geceGunduzAktifYaratikSayisi = 0;
  // Creature deaths by killer name, and the pickups creatures threw: [count, total amount].
  std::map<std::string, int> yaratikOldurmeleri;
  std::array<int, 2> xpDusmeleri{};
  std::array<int, 2> paraDusmeleri{};

 private:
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
