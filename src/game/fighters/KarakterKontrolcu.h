#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

#include "game/data/GenelYetenekler.h"
#include "game/data/IfadeTablosu.h"
#include "game/fighters/Silah.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"

namespace plat {
class Animation;
class Animator;
class AudioSource;
class Button;
class Camera;
class Collider;
class Image;
class Joystick;
class NavMeshAgent;
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
}  // namespace plat

namespace game {

class KameraKontrolcu;
class KopekOyun;
class OyunYonetimi;
class YaratikAI;
class KarakterKontrolcu;

// A rival's view of another fighter in range, made afresh by each judgement of the enemies.
struct Dusman {
  plat::Object* GO = nullptr;
  KarakterKontrolcu* Kontrolcu = nullptr;
  float Mesafe = 0.f;
  float gucPuani = 0.f;  // above 1: stronger than the judging rival
};

// The controller of one fighter: the player's "OyuncuKarakter" or a rival "DusmanKarakter1" to
// "DusmanKarakter3" (the tutorial has the player alone). The match controller writes its
// hand-over fields, calls BaslangicAyarlari, then writes the fighter's statistics; the engine
// then runs the first frame, every physics step and the after-animation step.
//
// The source is split by theme: KarakterKontrolcu.cpp (fields, set-up, first frame, physics
// step, end of match), KarakterKontrolcuOrtak.cpp (searches, materials, hiding, sounds, blood),
// KarakterKontrolcuHareket.cpp (walking, after-animation step, balloon, houses and camera),
// KarakterKontrolcuTablolar.cpp (the level tables), and one file per further theme: weapons,
// magazines, loot, grenades, damage, firing, bullets, melee, levels, the rivals' decisions and
// roles, the dog and chicken.
class KarakterKontrolcu : public plat::Component {
  PLAT_COMPONENT(KarakterKontrolcu)

 public:
  static constexpr int kSilahSayisi = 21;
  static constexpr int kSlotSayisi = 10;
  static constexpr int kYetenekSayisi = 17;
  static constexpr float kKosuHizBirimi = 5.7f;  // ground speed of the run clip at "InputMagnitude" 1

  void Fields(plat::FieldVisitor& f) override;

  // ===== Lifecycle =====
  void BaslangicAyarlari();
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // ===== Shared small operations =====
  plat::Object* kendindeBul(std::string_view isim);
  plat::Object* kendindeBulIceren(std::string_view isim);
  static plat::Object* baskasindaBulIceren(plat::Object* nesne, std::string_view isim);
  static plat::Vector3 CemberdeRastgeleNokta(float yaricap);
  void orijinalMeshleriAl();
  void orijinalMeshleriYukle();
  void MateryalRenkDegistir(const plat::Vector4& renk);
  void MateryalTextureDegistir(const std::string& yeniTexture);
  void MeshleriGizle();
  void MeshleriGoster();
  void sesCal(plat::AudioSource* calinacakSes);
  void SesDurdur(plat::AudioSource* calinacakSes);
  void SarjorDegistirmeSesiDurdur();
  // Plays entry `sira` of a sound list in turn (the list's next index advances); an empty list
  // plays nothing.
  void ListedenSesCal(const std::vector<plat::AudioSource*>& liste, int& sira);
  plat::Object* HavuzdanKanAl();
  void sureDolmaIslemleri(int oyuncuSira);

  // ===== Movement, camera and controls =====
  void YurumeKontrol();
  void KonusmaBalonuCikar(const std::string& metin, const plat::Vector4& renk);
  void EveGirdin(bool ikiKat);
  void EvdenCiktin();
  void AdaptifKameraDegistir(bool adaptiflik);
  void KameraBossModu();
  // The aim point `atesEdilecekNokta` of physics-step item 7 (lead on a moving target).
  void AtesNoktasiHesapla();

  // ===== Operations of the weapon, firing, level, rival and dog code =====
  void YZGezinmeNoktalariniAl();
  void seviyeSecenekleriniOlustur();
  void SeviyeXPGereksinimleriniAta();
  void TepeBariMetinHavuzuOlustur();
  void silahlariOlustur();
  void MermiHavuzuOlustur();
  // Fills the magazines from the start loot; the match calls it last, for the player only.
  void BaslangicSarjorDoldurma();
  void BombaHavuzuOlustur();
  void YeniSlotOlustur();
  void silahDegistir(const std::string& silahIsmi);
  void eldekiSilahlariGizle();
  void SlotMermiSayilariniGuncelle();
  void KopegiOlustur();
  void SeviyeAtla();
  void YapayZekaHareketKarari();
  void YZAtesEtmeKontrol();
  void ManuelAtesEtmeKontrol();
  void AtesEtmeButonuBasildi();
  void AtesEtmeButonuKaldirildi();
  void noktayaAtesEt(const plat::Vector3& nokta);
  plat::Routine OyuncuyaGorunenYaklasmislikKontrolu();
  plat::Routine OyuncuKarakterYakinlikKontrolu();
  plat::Routine ElektrikArkiKontrol();
  // A rival's speed easing, started by the match's late start (not in a boss match).
  void HizKolaylastirmaCalistir();
  plat::Routine YapayZekaHizKolaylastirma();
  plat::RoutineHandle hizKolaylastirmaRutin;

  // ---- Ground equipment and pickups (KarakterKontrolcuLoot.cpp) ----
  // Takes one piece of ground equipment, or a start piece by name; nothing while dead.
  void lootAl(plat::Object* loot, int tamsayi1, bool baslangicLootu, const std::string& baslangicLootIsim);
  // Collects a pickup of one kind, the first set of experience, health, gold, crystal.
  void PowerUpAl(bool sglk, bool xp, bool para, bool kristal, int miktar, plat::Object* powerUp);

  // ===== Weapons, slots, magazines and equipment =====
  // KarakterKontrolcuSilah.cpp (table, slots, taking and choosing a weapon, dropping one),
  // KarakterKontrolcuSarjor.cpp (magazines and reloading), KarakterKontrolcuLoot.cpp (pickups,
  // armour, hats, the death drop and the level step).
  // The scene values of this part, bound from Fields.
  void SilahAlanlariniBagla(plat::FieldVisitor& f);
  // The player's magazine widget, reload button, armour bar and pickup animations, found by
  // name under the canvas where the scene leaves them empty; the reload button calls SarjorDegistir.
  void SilahArayuzunuBagla();
  void SlotDegistir(int yeniSlotNo);
  void slotTiklandi(int tiklananSlotNo);
  void slottanSilahCikar(int slotNo);
  void silahAt(const std::string& atilacakSilahAdi);
  plat::Collider* NoktaninEvOrtaCollideri(const plat::Vector3& nokta);
  plat::Routine BekleShootIDDegistir(float shootId);
  void MantikliSilahiSec();
  void silahBoylariniGuncelle();
  void BosSlotSayisiGuncelle();
  void GereksizSlotBosalt();
  void SarjorDegistir();
  void SarjorDegistirmeTamamlandi();
  void PompaliyaMermiYerlestirildi();
  void PompaliSarjoruneMermiEkle();
  void SeciliSilahinSarjorundenMermiAzalt();
  void SarjorFullCiz();
  void silahDusur();
  void zirhBarGuncelle();
  void SaciSil();
  // The weapon number of a name of the table, or -1.
  static int SilahNumarasi(std::string_view isim);
  // The pool of a weapon number (pistols, rifles, shotgun, grenades; 0 for the rest).
  int SilahHavuzu(int no) const;
  // The first slot holding the name, or -1.
  int SlotBul(std::string_view isim) const;
  plat::AudioSource* SlotSesi(std::string_view isim) const;
  plat::Object* SlotParcasi(int slotNo, std::string_view isim) const;
  // The player's slot as filled (icon, remove button, bright, reacting) or empty.
  void SlotGorunumu(int slotNo, bool dolu);
  // A ground copy of a template at a point, and its settling onto the navigation mesh within the
  // distance and under a house's middle part found there.
  plat::Object* YereKopyala(plat::Object* sablon, const plat::Vector3& konum);
  void YereKoy(plat::Object* kopya, float navmeshMesafesi);
  // The pool a magazine kind fills from (1 pistol, 2 shotgun, 3 rifle; 0 for the rest).
  int SarjorHavuzu(int sarjorMermiTuru) const;
  // The held weapon's row (the fist's for a number outside the table).
  Silah& SeciliSilahKaydi();
  // The player's reload sign off and the reload button's arrow stopped.
  void SarjorIsaretiniKapat();
  // The player's delayed re-press of a fire button still held, unless one waits already.
  void AtesButonunuYenidenBas();
  // The player's camera at the zoom of weapon `no` times the range factor.
  void SilahZoomu(int no);
  // The rest of lootAl for a living fighter, before the recount.
  void LootuIsle(plat::Object* loot, int tamsayi1, bool baslangicLootu, const std::string& baslangicLootIsim);
  // Quest progress of the player outside the tutorial.
  void GorevPuaniEkle(int gorevNo, int miktar);
  // Plays entry 0 or 1 of a two-source sound by the flag, then flips it.
  void IkiliSesCal(const std::vector<plat::AudioSource*>& sesler, bool& birinciCalindi);
  // The overhead bar's health value and, while alive, its rounded health text.
  void SaglikGoster();
  // Operations of the firing and level code that these call (bodies with their parts).
  void HemenAtesEtmeButonuKaldir();
  plat::Routine BekleAtesetmeButonunaBas();
  void LevelUpSecenegiSun();

  // Tiers of what the fighter carries and wears.
  int tabancaBoy = 0, makineliBoy = 0, sniperBoy = 0, baltaBoy = 0, pompaliBoy = 0, cantaBoy = 0;
  // Scene lists in fixed order: ground weapons (axe, snub, revolver, heavy pistol, shotgun, rifle,
  // sniper, grenades), ammunition piles (pistol, shotgun, rifle), icons by weapon number.
  std::vector<plat::Object*> lootSilahOrnekleri;
  std::vector<plat::Object*> lootMermiOrnekleri;
  std::vector<std::string> silahIkonlari;
  plat::RoutineHandle bekleShootIDDegistirRutin;
  plat::RoutineHandle bekleAtesEtmeButonunaBasRutin;
  plat::Object* mermiCikisNoktasi = nullptr;
  // The player's slot display, one entry per slot.
  plat::Object* slotOrnek = nullptr;  // template
  std::vector<plat::Object*> slotUI;
  std::vector<plat::Image*> slotArkaplan;
  std::vector<plat::Button*> slotButon;
  std::vector<plat::Object*> slotMermiSayGO;
  std::vector<plat::Text*> slotMermiSayTMP;
  plat::AudioSource *tabancaSlotSes0 = nullptr, *tabancaSlotSes1 = nullptr, *tabancaSlotSes2 = nullptr,
                    *tufekSlotSes = nullptr, *bombaSlotSes = nullptr, *sniperSlotSes = nullptr,
                    *baltaSlotSes = nullptr, *pompaliSlotSes = nullptr;
  // Reloading.
  int sarjoruDegistirilenSilahNo = 0;
  float sarjorDegistirmeTamamlanmaZamani = 0.f;
  plat::Object* sarjorDegistirButonGO = nullptr;          // scene value
  plat::Animation* sarjorDegistirButonOkAnim = nullptr;   // scene value
  std::vector<plat::Image*> sarjorTabancaMermileri;      // scene value
  std::vector<plat::Image*> sarjorTufekMermileri;        // scene value
  std::vector<plat::Image*> sarjorPompaliMermileri;      // scene value
  // Worn things by sex, and the hair under a hat (scene values).
  plat::Object *erkekZirh1 = nullptr, *erkekZirh2 = nullptr, *erkekZirh3 = nullptr;
  plat::Object *kadinZirh1 = nullptr, *kadinZirh2 = nullptr, *kadinZirh3 = nullptr;
  plat::Object *sapka1 = nullptr, *sapka2 = nullptr, *sapka3 = nullptr;
  plat::Object *erkekSapkaAltiSacNormal = nullptr, *kadinSapkaAltiSacNormal = nullptr,
               *kadinSapkaAltiSacYesil = nullptr;
  // The player's display effects (scene values).
  plat::ParticleSystem* zirhParticle = nullptr;
  plat::Animation* xpAlmaAnim = nullptr;
  plat::Animation* paraAlmaAnim = nullptr;
  // Pickup sounds (scene values); the two-source ones alternate, entry 0 first.
  plat::AudioSource *tabancaMermisiToplaSes = nullptr, *tufekMermisiToplaSes = nullptr,
                    *pompaliMermisiToplaSes = nullptr, *cantaToplaSes = nullptr, *zirhToplaSes = nullptr,
                    *sapkaToplaSes = nullptr, *saglikAlSes = nullptr, *levelAtlaSes = nullptr;
  std::vector<plat::AudioSource*> xpToplaSes, paraToplaSes, kristalToplaSes;
  bool xpLootBirinciCalindi = false, paraLootBirinciCalindi = false, kristalLootBirinciCalindi = false;

  // ===== Identity, links and match facts =====
  bool gercekOyuncu = false;  // scene value
  bool yapayZeka = false;     // scene value on the rivals; the match writes it again
  bool ogretici = false;      // scene value
  plat::Object* oyuncuKarakterinGO = nullptr;
  std::array<plat::Object*, 3> digerDusmanlar{};
  OyunYonetimi* oyunYonetimiScript = nullptr;
  plat::Object* kameraGO = nullptr;
  plat::Camera* kameraKomponent = nullptr;
  KameraKontrolcu* kameraKontrolcu = nullptr;
  plat::Object* canvasGO = nullptr;
  int oyunModu = 0;
  bool bossSavasi = false;
  int kopekNo = -1;
  bool kopekZirh = false;
  bool ciftMermi = false;
  bool elektrikli = false;
  bool saglikButonlu = false;
  bool fedai = false;
  // The fighter plays its sounds only while this is set; the match writes it from the stored
  // "Efektler" and from its effects toggle.
  bool efektAcik = false;
  plat::Object* kendiAtesEdilecekNoktasi = nullptr;
  float yaricap = 0.5f;
  plat::NavMeshAgent* kendiNMA = nullptr;
  plat::Animator* animKontrol = nullptr;
  plat::Component* rigBuilder = nullptr;  // nothing reads it; stays empty

  // ===== Statistics and traits =====
  float maximumHiz = 6.f;
  float yurumeHizKatsayisi = 0.f;
  float orijinalYurumeHizKatsayisi = 0.f;
  bool cokYavasYZ = false;
  float seviyeHasarCarpani = 1.f;
  float maxSaglik = 0.f;
  float saglik = 0.f;
  bool erkek = false;
  std::string sacRengi;
  float itmeGucu = 0.3f;
  float kritikSansi = 0.f;
  bool zehirBagisiklik = false, donmaBagisiklik = false, yavaslamaBagisiklik = false;
  bool ekstraMenzil = false, baslarkenSeviyeAtla = false;
  float yumrukBonus = 0.f, baltaBonus = 0.f, tabancaBonus = 0.f, tufekBonus = 0.f, sniperBonus = 0.f,
        pompaliBonus = 0.f;
  float yumrukHasarKatsayisi = 100.f, baltaHasarKatsayisi = 100.f, tabancaHasarKatsayisi = 100.f,
        tufekHasarKatsayisi = 100.f, sniperHasarKatsayisi = 100.f, pompaliHasarKatsayisi = 100.f,
        bombaHasarKatsayisi = 100.f;
  bool isindeGucunde = false, saglikAzalincaKacan = false, gozuKara = false, oyuncuyaGozuKara = false,
       korkak = false, oyuncuyaGorunen = false;
  int canEmmeSeviye = 0;
  float dondurmaSansi = 0.f, zehirMiktari = 0.f, yavaslatmaMiktari = 0.f, xpLootKatsayisi = 1.f,
        kacinmaSansi = 0.f, menzilKatsayisi = 1.f;
  float atesEtmeHizKatsayisi = 1.f;  // scene value
  float paraDusurmeMiktari = 0.f;    // scene value
  GenelYetenekSeviyeleri genYetSev{};
  float mermiHizi = 20.f;  // scene value

  // ===== Weapons, slots and ammunition =====
  std::array<Silah, kSilahSayisi> silah{};
  int seciliSilahNo = 0;
  std::string seciliSilah;
  plat::Object* seciliSilahModeli = nullptr;
  int seciliSlotNo = 0, slotSayisi = 0, bosSlotSayisi = 0;
  std::array<std::string, kSlotSayisi> slotlardakiSilahlar{};
  int tabancaMermiSayisi = 0, tufekMermiSayisi = 0, pompaliMermiSayisi = 0, elbombasiSayisi = 0;
  int aktifSilahMermiSayisi = 0;
  float aktifSilahMenzil = 0.f;
  std::vector<plat::Object*> kendindekiSilahGOlari;
  int zirhBoy = 0, sapkaBoy = 0;
  bool baltaAtildi = false, tabancaAtildi = false;
  bool sarjorDegistiriliyor = false;

  // ===== Firing and targets =====
  bool atesEtmeModu = false, atesEdilebilir = false, atesEtmeButonuBasili = false,
       atesEtmeButonuGercekteBasili = false;
  float sonAtesEtmeKontrolu = 0.f;
  plat::Vector3 atesEdilecekNokta{0.f};
  plat::Vector3 atesEdilenSonRakipNokta{0.f};
  int atesEtmeKontroluMaskesi = 0;
  float silahYerineYumruklaVurmaMesafesi = 1.f;
  int mermiHavuzuTabancaSira = 0, mermiHavuzuTufekSira = 0, mermiHavuzuSniperSira = 0, mermiHavuzuPompaliSira = 0;
  plat::Object* vurulacakRakip = nullptr;
  YaratikAI* vurulacakRakipAI = nullptr;
  KarakterKontrolcu* vurulacakOyuncuAI = nullptr;
  bool vurulacakOlanBirOyuncu = false;
  float vurulacakRakipYaricap = 0.f;
  plat::Object* vurulacakRakipVurulacakNokta = nullptr;
  std::vector<plat::Object*> vurulabilecekler;

  // ===== Health and status =====
  bool olu = false;
  bool donuk = false;
  float uzerindekiZehir = 0.f;
  plat::MaterialPtr orjinalMateryal;
  std::string orjinalMateryalTexture;
  std::vector<plat::MaterialPtr> orjinalMeshlerr;

  // ===== Levels and abilities =====
  int varolanSeviye = 1, varolanXp = 0;
  int maximumSeviye = 20;  // scene value
  std::array<int, 21> seviyeXPGereksinimleri{};
  std::array<int, kYetenekSayisi> seviyeSecenekTekrarSayisi{};
  std::array<int, kYetenekSayisi> seviyeSecenekKullanilmaSayisi{};
  int yigilanYetenekSecimSayisi = 0;
  plat::Object* tabuk = nullptr;        // template in the scene, then the fighter's own copy
  plat::Object* tabukBeamUp = nullptr;  // likewise

  // ===== Rival decisions and roles =====
  std::string YZMod;
  float sonrakiYapayZekaHareketKarari = 0.f;
  std::string alinabilecekLootIsmi;
  plat::Object* alinabilecekLoot = nullptr;
  float kacmaSaglikOrani = 0.f;
  plat::Vector3 YZOncekiPozisyon{0.f};
  bool fedaiDurduruldu = false, oyuncuyaGorunenDurduruldu = false;
  plat::Vector3 fedaiRastgeleNoktaEki{0.f}, oyuncuyaGorunenRastgeleNoktaEki{0.f};
  float oyuncuyaGorunenRastgeleYaklasmaMiktari = 0.f;
  int yapayZekaSaglikDestegiSayisi = 0;
  int yzZorluk = 0;
  float sonRakipEtkilesimi = 0.f;
  bool oyuncuYakinda = false;

  // ===== Movement, camera and tutorial =====
  plat::Joystick* joystick = nullptr;
  float joystickHizi = 0.f;
  plat::Vector2 sanalJoystick{0.f};
  bool adaptifKamera = false;
  bool evIcinde = false, evIkiKatli = false;
  plat::Object* spine2Transform = nullptr;
  plat::Object* ogreticiParmak = nullptr;
  bool parmakPasiflestirildi = false, ogreticiParmaginIsiBitti = false;
  bool ogreticiVurmaKilitli = false, ogreticiHareketKilitli = false;  // scene values
  plat::Object* JoystickPaneli = nullptr;  // scene value
  plat::Object* joystickGO = nullptr;
  plat::Object* atesEtmeButonuGO = nullptr;

  // ===== Player head-up display (bound by name at set-up) =====
  std::array<plat::Text*, 5> arayuzMermiSay{};
  std::array<plat::Object*, 5> arayuzMermiParticle{};
  std::array<plat::Image*, 5> arayuzMermisayArkaPlan{};
  plat::Object* silahSlotlari = nullptr;
  plat::Object* xpBari = nullptr;
  plat::Text* seviyeXPBariSeviyeMetin = nullptr;
  plat::Text* seviyeXPBariXPMetin = nullptr;
  plat::Slider* seviyeXPBariSlider = nullptr;
  plat::Object* paraGostergePaneli = nullptr;
  plat::Text* paraGostergesiMetin = nullptr;
  plat::Object* kristalGostergePaneli = nullptr;
  plat::Text* kristalGostergesiMetin = nullptr;
  int toplananPara = 0, toplananKristal = 0;
  plat::Object* yanMermiSayilariGosterge = nullptr;
  plat::Object* siralamaPaneli = nullptr;
  plat::Object* seviyeSecimPaneli = nullptr;
  std::array<plat::Object*, 2> yetenekButonuScript{};
  std::array<plat::Image*, 2> yetenekPaneliGorsel{};
  std::array<plat::Text*, 2> yetenekPaneliIfade{};
  plat::Object* sarjorKapsayici = nullptr;       // scene value
  plat::Object* sarjorArkaPlan = nullptr;        // scene value
  plat::Slider* zirhSlider = nullptr;            // scene value
  plat::Object* saglikButonu = nullptr;          // scene value

  // ===== Overhead bar =====
  plat::Object* tepeBari = nullptr;
  plat::Object* tepeBariTransform = nullptr;
  plat::RectTransform* tepeBariRectTransform = nullptr;
  plat::Vector3 tepeBariBaslangicOlcegi{0.007f, 0.007f, 1.f};
  plat::Object* tepebariOrnek = nullptr;       // template, the player's
  plat::Object* tepeBariCoopOyuncu = nullptr;  // template, the rivals'
  std::string tepeBariKirmiziFill;             // sprite name
  plat::Slider* saglikBariSlider = nullptr;
  plat::Text* saglikBariSeviyeMetin = nullptr;
  plat::Text* saglikBariSaglikMetin = nullptr;
  plat::Object* tepeBariKBKapsayiciGO = nullptr;
  plat::Object* tepeBariKonusmaBalonuMetinGO = nullptr;
  plat::Animation* tepeBariKapsayiciAnim = nullptr;
  plat::Animation* tepeBariKonusmaMetinAnim = nullptr;
  plat::Text* tepeBariKonusmaTextMesh = nullptr;
  plat::Object* tepeBariSarjorDegistirGO = nullptr;

  // ===== Appearance and effects =====
  std::vector<plat::Object*> kendiMeshGOlari;  // scene value; entry 0 the reference body
  std::vector<plat::Object*> saclarList;       // scene value
  plat::Object* beamUpBlue = nullptr;
  plat::Object* beamUpYellow = nullptr;
  plat::Object* beamUpPurple = nullptr;
  plat::Object* beamUpGreen = nullptr;
  plat::Object* seviyeAtlamaEfekti = nullptr;
  plat::Object* xpAlmaEfekti = nullptr;
  plat::Object* paraAlmaEfekti = nullptr;
  plat::Object* saglikAlmaEfekti = nullptr;
  plat::Object* kristalAlmaEfekti = nullptr;
  bool meshlerGizli = false;
  plat::Vector4 mermiBittiKonusmaRengi{1.f};  // scene values
  plat::Vector4 zehirMateryalRenk{0.4f, 1.f, 0.4f, 1.f};
  plat::Vector4 buzMateryalRenk{0.5f, 0.8f, 1.f, 1.f};
  static plat::Vector4 Renk32(int r, int g, int b, int a) {
    return plat::Vector4(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
  }
  plat::Vector4 tabancaLootRenk = Renk32(253, 210, 29, 255);
  plat::Vector4 cantaLootRenk = Renk32(38, 210, 0, 255);
  plat::Vector4 zirhLootRenk = Renk32(44, 165, 255, 255);
  plat::Vector4 saglikLootRenk = Renk32(96, 240, 0, 255);
  plat::Vector4 mermiLootRenk = Renk32(200, 75, 254, 255);

  // ===== Sounds (scene values) =====
  std::vector<plat::AudioSource*> sarjorDegistirmeSesleri;
  plat::AudioSource* erkekSevinmeSesi = nullptr;
  plat::AudioSource* kadinSevinmeSesi = nullptr;

  // ===== Other state =====
  bool sureDoldu = false;
  IfadeTablosuRef ifadeler;
  int seciliDil = 0;
  plat::Object* kopekGO = nullptr;
  plat::Object* elektrikArki = nullptr;  // template in the scene, then the fighter's own copy
  plat::Object* elektrikArkiBaslangic = nullptr;
  plat::Object* elektrikArkiBitis = nullptr;

  // ===== Grenades, damage, status effects and death =====
  // (KarakterKontrolcuBomba.cpp and KarakterKontrolcuHasar.cpp)
  // ---- Grenades ----
  plat::Object* HavuzdanBombaAl();
  // Animation events of the throw: the grenade shows in the hand, then leaves it.
  void ElBombasiYukle();
  void BombaAt();
  // The physics layer of this fighter's bullets and grenades in mode 1, or -1 when the project
  // has no such layer.
  int MermiKatmani() const;
  std::vector<plat::Object*> bombaHavuzu;
  int bombaHavuzuSira = 0;
  plat::Object* bombaOrnek = nullptr;    // template
  plat::Object* eldekiBombaGO = nullptr;  // scene value: the grenade shown in the hand
  std::vector<plat::AudioSource*> bombaSavurSesleri;
  int bombaSavurSesSira = 0;
  int patlayanBomba = 0;  // this fighter's grenades that have exploded (the run report's)

  // ---- Damage, status effects and death ----
  // The one entry of every hit on the fighter.
  void HasarAl(float hasarMiktari, plat::Object* hasarVeren, float zehirMikt, float yavaslatma,
               float dondurmaOlasiligi, const plat::Vector3& mermiYonu, float itmeGucu, float kritikSansi);
  void TepeBarindanMetinCikar(const std::string& Metin, const plat::Vector4& renk);
  void Olum(plat::Object* SonHasarVeren);
  plat::Routine ZehirlenmeSureci();
  plat::Routine YavaslamaSureci();
  plat::Routine DonmaSureci();
  plat::Routine GeriTep(plat::Vector3 yon, float guc, bool kritikVurus);
  void GercekOyuncuYaratigiOldurdu(plat::Object* oldurulenYaratik);
  void YZYaratikOldurdun();
  // ---- Creatures: the attack notice (KarakterKontrolcuKopek.cpp) ----
  // A creature is attacking this fighter: the fighter's dog takes it on.
  void SanaSaldiriyorum(plat::Object* saldiran);
  // How often it was called in this match.
  int saldiriHaberSayisi = 0;
  // The player's match display goes (death and the end of the match; the end also takes the
  // crystal panel).
  void OyuncuArayuzunuKapat(bool kristalDe);
  float zehirBitisZamani = 0.f;
  plat::Object* sonZehirleyen = nullptr;
  plat::RoutineHandle zehirlenmeKorutin, yavaslamaKorutin, donmaKorutin;
  float yavaslamaMiktari = 0.f;
  float yavaslamaBitisZamani = 0.f;
  float donmaBitisZamani = 0.f;
  plat::Object* tepeBariMetinOrnek = nullptr;  // template
  std::vector<plat::Object*> tepeBariMetinleri;
  std::vector<plat::Animation*> tepeBariMetinAnimasyonlari;
  std::vector<plat::Text*> tepeBariMetinTextleri;
  int tepeBariMetinSira = 0;
  plat::AudioSource* erkekOlmeSesi = nullptr;
  plat::AudioSource* kadinOlmeSesi = nullptr;
  std::string olduren;       // name of the killing source, "" while alive (the run report's)
  float olumZamani = -1.f;   // game time of the death, -1 while alive (the run report's)

  // ---- Operations of the rival and dog code that death calls (KarakterKontrolcuYapayZeka.cpp) ----
  plat::Routine BekleHareketKarariVer(float beklemeSuresi);
  bool hareketKarariBeklet = false;
  KopekOyun* kopekScript = nullptr;

  // ===== Firing, shots, bullet pools and melee =====
  // (KarakterKontrolcuAtes.cpp: the fire checks, the fire request and the fire button;
  // KarakterKontrolcuMermi.cpp: the bullet pools and the shot; KarakterKontrolcuYakinDovus.cpp:
  // the swing and the punch)
  // The scene values of this part, bound from Fields.
  void AtesAlanlariniBagla(plat::FieldVisitor& f);
  // The player's fire button, found by name under the canvas where the scene leaves it empty; its
  // pointer down and up reach the four operations of the button.
  void AtesButonunuBagla();
  void AtesEtmeButonuGercekBasma();
  void AtesEtmeButonuGercekKaldirma();
  void AtesEtmeVSButonIslemleri();
  plat::Routine BekleAtesEtmeButonuKaldir();
  plat::Object* HavuzdanMermiAl(int MermiTuru);
  // Animation event of the shooting clips.
  void AtesEt();
  void TabancaAtesSesiCikar(int tabancaNo);
  void TufekAtesSesiCikar();
  void SniperAtesSesiCikar();
  void PompaliAtesSesiCikar();
  // Animation events of the swing and punch clips.
  void BaltaylaVur();
  void YumrukAt();
  void YakinDovusAnimAktifLestir();
  void YakinDovusAnimPasiflestir();
  plat::Routine BekleYakinDovusKilidiKapat();
  // The swing (true) or the punch, after the punch's fire-mode test.
  void YakinDovusVurusu(bool balta);
  // The fighter's idle dog takes the creature being attacked (outside the tutorial).
  void KopekHedefAlsin();
  float noktayaSonAtes = -100.f;
  float vurusAraligi = 0.f;
  plat::Vector3 hedefKonumu{0.f};
  plat::Vector3 yzGidilecekNokta{0.f};
  plat::RoutineHandle atesetmeButonuKaldirmaRutin;
  bool yakinDovusKilidiVar = false, yakinDovusKilidiKapatmaRutinAktif = false, yakinDovusAnimAktif = false;
  plat::RoutineHandle yakinDovusKilidiKapatmaRutin;
  std::vector<plat::Object*> mermiHavuzuTabanca, mermiHavuzuSniper, mermiHavuzuTufek, mermiHavuzuPompali;
  plat::Object *mermiOrnekTabanca = nullptr, *mermiOrnekSniper = nullptr, *mermiOrnekTufek = nullptr,
               *mermiOrnekPompali = nullptr;  // templates
  std::vector<plat::AudioSource*> tabanca0AtesSesleri, tabanca1AtesSesleri, tabanca2AtesSesleri, tufekAtesSesleri,
      sniperAtesSesleri, pompaliAtesSesleri;
  int tabanca0AtesSesSira = 0, tabanca1AtesSesSira = 0, tabanca2AtesSesSira = 0, tufekAtesSesSira = 0,
      sniperAtesSesSira = 0, pompaliAtesSesSira = 0;
  std::vector<plat::AudioSource*> baltaSavurSesleri, baltaHitSesleri, yumrukSavurSesleri, yumrukHitSesleri;
  int baltaSavurSesSira = 0, baltaHitSesSira = 0, yumrukSavurSesSira = 0, yumrukHitSesSira = 0;
  int atilanMermi = 0;  // bullets this fighter launched (the run report's)
  int vuruslar = 0;     // strikes of this fighter that reached their target (the run report's)
  // ===== Levels, abilities and boss perks (KarakterKontrolcuSeviye.cpp) =====
  // The two distinct abilities of one offer, each still below its limit.
  std::array<int, 2> levelUpSecenekleriniBelirle();
  // Applies an ability: the player's card or the rival's routine chose it.
  void YetenekSecimButonuTiklandi(int yetenekNo);
  // The effect of an ability from the table, once its use is counted.
  void YetenegiUygula(int yetenekNo);
  plat::Routine BekleSeviyeAtla();
  plat::Routine SurekliIyilesme();
  plat::Routine BekleSeviyeAtlamaEfektiOynat();
  plat::Routine BekleArkBitir();
  // Life steal after a creature this fighter killed.
  void canEm(float olenMaxHP);
  void SaglikButonuTiklandi();
  // The fighter's own action report.
  plat::Routine VTyeEylemGonder(std::string eylem);
  // The player's level-up cards, health button and ammunition panel, found by name under the
  // canvas where the scene leaves them empty; the health button calls SaglikButonuTiklandi.
  void SeviyeArayuzunuBagla();
  // What the mode-2 offer hides while the match stands still, and shows again after the pick.
  void DurdurmaGorunumu(bool gorunur);
  // The chicken's appearance (the companion code's).
  plat::Routine BekleTabukCikar();
  std::vector<std::string> yetenekGorselleri;  // sprite names by ability row (18)
  std::vector<plat::AudioSource*> levelUpPanelSesleri;
  int levelUpPanelSesSirasi = 0;
  plat::AudioSource* levelSecimTamamSes = nullptr;
  plat::AudioSource* elektrikArkiSes = nullptr;
  plat::Object* mermiSayisiPaneli = nullptr;
  bool seviyeAtlamaKorutinAktif = false;
  // The run report's: arcs that struck and whether the health button was used.
  int arkSayisi = 0;
  bool saglikButonuKullanildi = false;
  // Which of DurdurmaGorunumu's objects the offer switched off.
  std::array<bool, 7> durdurmaGizledikleri{};

  // ===== Rival decisions, roles and pacing =====
  // (KarakterKontrolcuYapayZeka.cpp: the move decision, its lists and scores, the spot that sees
  // the target and the walk; KarakterKontrolcuRoller.cpp: the show-up and bodyguard roles, the
  // near-the-player check and the speed easing)
  void YZDusmanListesiGuncelle();
  void YZLootListesiGuncelle();
  float YZLootaGitmePuani();
  float YZRakibeGitmePuani();
  plat::Vector3 RakibiGorenNoktaSec();
  void NoktayaGit(plat::Vector3 gidilecekNokta);
  plat::Routine FedaiNoktaDegistirme();
  // The mode-1 role move of a show-up rival or a bodyguard; false when the rival has no role.
  bool YZRolHareketi();
  // Starts the magazine change when the held weapon's magazine is empty and rounds are left.
  void YZSarjorKontrol();
  // The power of a fighter in the judgement of enemies: its held weapon's reach plus its hitting
  // rate, counted as a firearm above `mermiEsigi` rounds in hand and as a strike otherwise.
  static float YZGuc(const KarakterKontrolcu& k, int mermiEsigi);
  std::vector<Dusman> dusmanList;
  plat::Object* kacilacakDusman = nullptr;
  std::vector<plat::Object*> yzLootListesi;
  std::vector<plat::Object*> yzEtiketliler;  // reused by the pickup search
  std::vector<plat::Vector3> gezinmeNoktalari;
  plat::Vector3 merkezKoordinat{0.f};  // scene value: the map's centre
  float yzOrjinalMaximumHiz = 0.f;
  bool tabukVar = false;  // the chicken pet has come
  plat::RoutineHandle fedaiNoktaRutin;
  // The run report's: decisions by the move they ended on (the order of kYZModlar), ground
  // pieces taken, creatures killed.
  static constexpr std::array<const char*, 6> kYZModlar = {"DusmanaSaldir", "DusmandanKac", "RakibeGit",
                                                           "LootaGit",      "Gezinme",      ""};
  std::array<int, 6> kararlar{};
  int alinanDonanim = 0;
  int oldurdugu = 0;

  // ===== Dog and chicken (KarakterKontrolcuKopek.cpp) =====
  plat::Object* kopekOrnek = nullptr;  // scene value: the dog template
  // The dog while its object is active, or null: the level-ups and abilities act on it.
  KopekOyun* AktifKopek() const;
  // The dog's and the chicken's share of the end of the match.
  void KopekTabukSureDoldu();

 private:
  const std::string& Ifade(int satir) const;
  void AnimFloat(const char* isim, float deger);
  void TepeBariniKur();
  // Places the overhead bar over the head, facing the screen, at its size.
  void TepeBariniYerlestir();
};

}  // namespace game
