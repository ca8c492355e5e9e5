#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IfadeTablosu.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace plat {
class Animation;
class Animator;
class AudioSource;
class Camera;
class CapsuleCollider;
class NavMeshAgent;
class RectTransform;
class Slider;
class Text;
}  // namespace plat

namespace game {

class KarakterKontrolcu;
class KopekOyun;
class Ogretici;
class OyunYonetimi;
class TepeBariGenel;

// The one behaviour of every hostile creature, the breakable chest and the four bosses. What a
// creature is (ranged, flame, sky-dropper, burrower, summoner, fleeing kind, boss) is set on its
// template; the match makes pooled copies, writes a few fields and calls HavuzStart once; from
// then on the creature re-initialises itself each time it is switched on.
//
// The source is split by theme: YaratikAI.cpp (fields, creation, set-up, re-initialisation,
// pools, hiding, end of match), YaratikAIDongu.cpp (animation switch, per-frame decisions, bar
// placement), YaratikAIAlgi.cpp (perception and targets), YaratikAIHasar.cpp (damage and status
// effects), YaratikAIOlum.cpp (death and loot), YaratikAISaldiri.cpp and YaratikAIBoss.cpp (the
// attacks' animation events and the bosses' special attacks).
class YaratikAI : public plat::Component {
  PLAT_COMPONENT(YaratikAI)

 public:
  void Fields(plat::FieldVisitor& f) override;

  // ===== Lifecycle =====
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  // ===== Set-up, pools, hiding, end of match =====
  void HavuzStart();
  void baslangicAyarlariniYap();
  void MeshleriGizle();
  void MeshleriGoster();
  void sureDolmaIslemleri();
  plat::Object* HavuzdanMermiAl();
  plat::Object* HavuzdanGoktenInenDecalAl();
  plat::Object* HavuzdanKanAl();
  static plat::Vector3 CemberdeRastgeleNokta(float yaricap);
  plat::Object* kendindeBulIceren(std::string_view isim);
  static plat::Object* baskasindaBulIceren(plat::Object* nesne, std::string_view isim);

  // ===== Behaviour loop =====
  void AnimasyonDegistir(std::string_view yeniAnimasyon);
  // Animation events.
  void SevinmeBitti();
  void VurusBitti();
  // The creature's one-shot sounds: pitch 1 +- 0.05, only with effects on.
  void sesCal(plat::AudioSource* ses);
  void FarketmeSesiCal();

  // ===== Operations of the perception, damage, attack and death code =====
  // The one damage entry of a creature: the fighters' bullets, grenades, blows and arc.
  void mermiYe(float hasarMiktari, plat::Object* mermiyiAtan, const plat::Vector3& mermiYonu, float itmeGucu,
               float kritikSansi, float yavaslatmaOrani, float dondurmaSansi, float zehirMiktari,
               const std::string& silahTuru);
  // A fighter died: a creature hunting it lets go.
  void BiriOldu(plat::Object* olen);
  void Olum(plat::Object* olduren);
  plat::Vector3 AtesEtmePozisyonuBul(int denemeSayisi);
  plat::Routine OyuncuYakindaKontrol();
  plat::Routine rakibiGormeKontrol();
  plat::Routine SaldiriKontrol();
  plat::Routine SurekliSaldiriHaberi();
  plat::Routine DikkatEdilecekleriGuncelleNumerator();
  plat::Routine randomGezin();
  plat::Routine SapmaRandomuDegistir();
  plat::Routine YaklasmaRandomuDegistir();
  plat::Routine TepeBariGorunmeKontrol();
  plat::Routine GoktenIndirciCatiKontrol();
  // Starts the growth of boss 2's bomb at its place in front of the boss.
  void BossBombasiniBuyut(plat::Object* bomba, const plat::Vector3& yer);

  // ===== Perception, damage and death (YaratikAIAlgi.cpp, YaratikAIHasar.cpp, YaratikAIOlum.cpp) =====
  // The target died: the victory pose and, outside boss matches, the nearest living fighter.
  void RakipOldu();
  // The nearest living fighter of oyuncularList becomes the target (idle in the attack states).
  void DikkatEdilecekleriGuncelle();
  // Can the target be seen from `bakisNoktasi` (two rays beside it for a fighter).
  bool RakipGoruluyor(const plat::Vector3& bakisNoktasi);
  // Can the creature see its target now (one ray); the answer is also kept in rakipGoruluyor.
  bool RakipKendinceGoruluyorStereo();
  plat::Routine ZehirlenmeSureci(plat::Object* sonZehirleyen);
  void Yavasla(float yavaslamaOrani);
  plat::Routine YavaslamaIptalRutin(float beklemeSuresi);
  plat::Routine bekleDonuklukGecir(float beklemeSuresi);
  plat::Routine GeriTep(plat::Vector3 yon, float guc, bool kritikVurus);
  void MateryalRenkDegistir(const plat::Vector4& renk8);
  void MateryalTextureDegistir(const std::string& texture);
  // Floats a text over the bar (8-bit colour); one within 0.4 s of the last is dropped.
  void TepeBarindanMetinCikar(const std::string& Metin, const plat::Vector4& renk);
  // Animation events.
  void AlevBaslat();
  void AlevBitir();
  void CastSesiCal();
  void YigilmaSesiCal();
  void SopaSavurmaSesiCal();
  // One pickup worth `miktar` thrown from the body towards `konum`.
  void XPLootAt(int miktar, const plat::Vector3& konum);
  void ParaLootAt(int miktar, const plat::Vector3& konum);
  void KristalLootAt(int miktar, const plat::Vector3& konum);
  plat::Routine OlumSonrasiColliderKapat();
  plat::Routine YerAltinaGomul();
  plat::Routine bekleYokOl(float beklemeSuresi);
  // The tutorial controller of the tutorial scene (found there at the first death).
  Ogretici* ogreticiScript = nullptr;
  // The engage test at distance `d` from the target: true when the creature takes it on.
  bool SaldiriTesti(float d) const;
  plat::RoutineHandle yerAltinaGomulRutin;

  // ===== Attacks and boss special attacks (YaratikAISaldiri.cpp, YaratikAIBoss.cpp) =====
  // Animation events of the attack, summon, burrowing and boss clips.
  void VurusAni();
  void VurusAni2();
  void KuruKafaBirak();
  void TestereMermileriAt();
  void TestereEfektiCal();
  void DwarfBombasiAt();
  void DwarfBombasiAtBitti();
  void ElementalYereVurus();
  void TrollZipladi();
  void TrollIndi();
  void GoktenIndir();
  void Cast();
  void Cast2();
  void CastBitti();
  void Cast2Bitti();
  void Saldir2Bitti();
  void YerAltinaIndi();
  void YerustuneCikti();
  void ZehirEfektiCal();
  void KutukYereSavurmaSesiCal();
  void KusmaBaslamaSesiCal();
  // One projectile of the pool (boss 3: its missile) from `kaynak` towards `hedef`.
  void MermiAt(const plat::Vector3& kaynak, const plat::Vector3& hedef);
  // Boss 2's bomb, saws and saw effects, made once by the set-up.
  void BossIkiDonanimiOlustur();
  // The point the target fighter is shot at (its own aim point, else its position).
  plat::Vector3 HedefSavasciAtesNoktasi() const;
  std::vector<plat::Object*> saldiriBulunanlar;  // kept between slams: a slam allocates nothing

  // ===== Kind and stats (template data) =====
  int YaratikNo = 0;
  int yaratikTier = 1;
  bool menzilli = false;
  bool alevli = false;
  bool goktenIndirci = false;
  bool gudumlu = false;
  bool zehirli = false;
  float yavaslatma = 0.f;
  float dondurmaOlasiligi = 0.f;
  bool yerAltici = false;
  bool kacici = false;
  bool spawner = false;
  float spawnBeklemeSuresi = 0.f;
  float goktenCisimCap = 0.f;
  bool sandik = false;
  int bossNum = 0;
  bool bossKarakter = false;
  bool ogreticiYaratik = false;
  int kanTuru = 0;
  float geriTepmeDirenci = 0.f;
  float vurusHasari = 0.f;
  float maxSaglik = 0.f;
  float hiz = 0.f;
  float menzil = 0.f;
  float mermiHizi = 0.f;
  float algiMesafesi = 0.f;
  float itmeGucu = 0.f;

  // ===== Template references (template data) =====
  std::vector<plat::Object*> meshlerList;
  plat::Object* kendiAtesEdilecekNoktasi = nullptr;
  plat::Object* mermiOrnek = nullptr;
  plat::Object* spawnNesnesiOrnek = nullptr;
  plat::Object* spawnBeamUpOrnek = nullptr;
  plat::Object* goktenInenDecalOrnek = nullptr;
  plat::Object* tepeBariOrnek = nullptr;
  plat::Object* tepeBariMetinOrnek = nullptr;
  plat::Object* saglikArtirEfekt = nullptr;
  plat::Object* bossAuraEfekt = nullptr;
  plat::Object* testereMermiOrnek = nullptr;
  plat::Object* testereSpawnlaEfektOrnek = nullptr;
  plat::Object* elementalGolemYerEfektOrnek = nullptr;
  plat::Object* golemGudumluMermi = nullptr;  // after set-up: the made missile
  plat::Object* GolemGudumluCikis = nullptr;
  plat::AudioSource* menzilliSaldiriSesi = nullptr;
  plat::AudioSource* castSesi = nullptr;
  plat::AudioSource* castBitisSesi = nullptr;
  plat::AudioSource* yakinDovusHitSesi = nullptr;
  plat::AudioSource* farketmeSesi = nullptr;
  plat::AudioSource* olmeSesi = nullptr;
  plat::AudioSource* yigilmaSesi = nullptr;
  plat::AudioSource* sopaSavurmaSesi = nullptr;
  plat::AudioSource* alevLoopSesi = nullptr;  // found by name on set-up
  bool menzilliSaldiriSesiVar = false;
  bool castSesiVar = false;
  bool castBitisSesiVar = false;
  bool yakinDovusHitSesiVar = false;
  bool farketmeSesiVar = false;
  bool olmeSesiVar = false;
  bool yigilmaSesiVar = false;
  bool sopaSavurmaSesiVar = false;
  bool alevLoopSesiVar = false;
  plat::AudioSource* geriCekilmeSesi = nullptr;
  plat::AudioSource* saglikAlmaSesi = nullptr;
  plat::AudioSource* ucluSaldiriSesi = nullptr;
  plat::AudioSource* yereVurusSesi = nullptr;
  plat::AudioSource* kutukYereSavurmaSesi = nullptr;
  plat::AudioSource* testereSpawnSesi = nullptr;
  plat::AudioSource* zehirAtmaSesi = nullptr;
  plat::AudioSource* kusmaSesi = nullptr;
  plat::AudioSource* ziplamaSesi = nullptr;
  plat::AudioSource* kusmaBaslamaSesi = nullptr;

  // ===== Written by the match controller =====
  int oyunModu = 0;
  int seciliDil = 0;
  plat::Object* kameraGO = nullptr;
  plat::Camera* kameraKomponent = nullptr;
  OyunYonetimi* oyunYonetimiScript = nullptr;
  std::vector<plat::Object*> oyuncularList;
  bool kristalAtma = false;
  int yaratikLevel = 1;
  bool efektAcik = false;
  bool oyuncuyaYonlendirildi = false;

  // ===== Life and flags =====
  std::string mod;
  bool olu = false;
  bool donuk = false;
  bool sureDoldu = false;
  bool oyuncuYakinda = false;
  bool rakipGoruluyor = false;
  bool meshlerGizli = false;
  bool yerAltinda = false;
  bool gezinmeYurumesiBitti = false;
  bool ilkAyarYapildi = false;
  float saglik = 0.f;

  // ===== Sizes and speeds =====
  float yaricap = 0.5f;
  float kosuHizi = 0.f;
  float yurumeHizi = 0.f;
  float animasyonHizi = 0.f;
  float orjinalHiz = 0.f;
  float boostCarpani = 0.f;
  bool rakipUzaginaHizliKosan = false;
  float maxSaldiriMesafesi = 0.f;
  float minSaldiriMesafesi = 0.f;
  float goktenIndirciYakinDovusMesafesi = 0.f;

  // ===== Target and movement =====
  plat::Object* dikkatEdilecek = nullptr;
  KarakterKontrolcu* dikkatEdilecekKontrolcu = nullptr;
  KopekOyun* dikkatEdilecekKopekKontrolcu = nullptr;
  int rakipGormeMaskesi = 0;
  plat::Vector3 baslangicNoktasi{0.f};
  float sonDestinasyonBelirleme = 0.f;
  plat::Vector3 sonDestinasyonRakipKonum{0.f};
  float algiMesafesiOnemsiz = 0.f;
  float islemlereBaslamaBeklemesi = 0.f;
  plat::Vector3 yaklasmaSapmaRandomu{0.f};
  plat::Vector3 atesEtmeSapmaRandomu{0.f};
  bool sabitYaklasmaci = false;
  bool sabitAciliYaklasmaci = false;
  float sabitYaklasmaAcisi = 0.f;
  plat::Vector3 sabitYaklasmaciFarkVektoru{0.f};
  float maxSapmaUzaklik = 0.f;
  float yaklasmaSapmaUzaklik = 4.f;

  // ===== Boss timers =====
  float sonSaldir2Zamani = 0.f;
  float sonCast2Zamani = 1.f;
  bool saldir2IlkSet = false;
  bool cast2IlkSet = false;

  // ===== Summons =====
  float sonSpawnZamani = 0.f;
  bool spawned = false;
  float spawnOlmeZamani = 0.f;
  bool ilkSpawn = false;

  // ===== Status effects =====
  float uzerindekiZehir = 0.f;
  float zehirAtmaZamani = 0.f;
  plat::Object* zehriSonAtan = nullptr;
  float varolanYavaslamaOrani = 0.f;
  plat::RoutineHandle donmaRutin;
  plat::RoutineHandle zehirRutin;
  plat::RoutineHandle yavaslamaRutin;

  // ===== Attack gear =====
  std::vector<plat::Object*> mermiHavuzu;
  int mermiHavuzuSira = 0;
  plat::Object* mermiCikisNoktasi = nullptr;
  plat::Object* bossMermiCikis1 = nullptr;
  plat::Object* bossMermiCikis2 = nullptr;
  plat::Object* bossMermiCikis3 = nullptr;
  plat::Object* alev = nullptr;
  std::vector<plat::Object*> testereMermiHavuzu;
  std::vector<plat::Object*> testereSpawnlaEfektHavuzu;
  plat::Object* elementalGolemYerEfekt = nullptr;
  std::vector<plat::Object*> goktenInenDecalList;
  int goktenInenDecalHavuzSira = 0;
  bool goktenIndirmeSerbest = false;
  std::vector<plat::Object*> spawnHavuzu;
  std::vector<plat::Object*> spawnBeamUpHavuzu;

  // ===== Overhead bar =====
  plat::Object* tepeBari = nullptr;
  plat::Object* tepeBariTransform = nullptr;
  plat::RectTransform* tepeBariRectTransform = nullptr;
  plat::Slider* slider = nullptr;
  plat::Text* saglikBariMetin = nullptr;
  TepeBariGenel* tepebariGenelScript = nullptr;
  bool tepeBariKonumGuncelle = true;
  plat::Vector3 tepeBariBaslangicOlcegi{0.007f, 0.007f, 1.f};
  std::vector<plat::Object*> tepeBariMetinleri;
  std::vector<plat::Animation*> tepeBariMetinAnimasyonlari;
  std::vector<plat::Text*> tepeBariMetinTextleri;
  int tepeBariMetinSira = 0;
  float tepeBarindanSonMetinCikarma = 0.f;

  // ===== Colours (8-bit red, green, blue, alpha) =====
  plat::Vector4 zehirMateryalRenk{0.f, 255.f, 0.f, 255.f};
  plat::Vector4 buzMateryalRenk{0.f, 200.f, 255.f, 255.f};
  plat::Vector4 orjinalMateryalRenk{255.f};
  std::string orjinalMateryalTexture;

  // ===== Sound =====
  float sonrakiFarketmeSesiCalma = 0.f;

  // ===== Engine parts looked up at creation =====
  plat::NavMeshAgent* nma = nullptr;
  plat::Animator* anim = nullptr;
  plat::CapsuleCollider* kapsul = nullptr;
  IfadeTablosuRef ifadeler;

  // ===== Routine handles =====
  plat::RoutineHandle randomGezinRutin;
  plat::RoutineHandle navmeshBekleRutin;

 private:
  plat::Routine NavmeshiBekleAnimDegistir(std::string_view yeniAnimasyon);
  plat::Routine GosterRutini();
  // Helpers of the set-up and the loop.
  void TepeBariniKur();
  // Puts the bar over the creature at its size for the camera.
  void TepeBariniYerlestir();
  void MermiHavuzuOlustur(int sayi);
  void GoktenInenDecalHavuzuOlustur(int sayi);
  void SpawnHavuzuOlustur();
  void AlevKur();
  void TepeBariSagligiYaz(float deger, bool yuvarla);
  void Renkle(const plat::Vector4& renk8);
  // ===== The figure's parts =====
  // A figure of several parts keeps each part's own colour: "back to the initial colour" gives
  // every entry of meshlerList the colour it was made with, not entry 0's.
  std::vector<plat::Vector4> orjinalMeshRenkleri;  // 8-bit, by meshlerList index
  plat::Vector4 MeshRengi(std::size_t i, const plat::Vector4& renk8) const;
  // Switches the renderers of the whole figure (every entry of meshlerList) on or off.
  void GovdeyiGoster(bool acik);
  void KararAdimi();
  bool BossKarari(float d);
  void Cast2Baslat();
  void Saldir2Baslat();
  void Kovala();
  bool BossAdimi(float d);
  void HareketEtVeyaDal();
  void YuzeyeCik();
  bool AnimBool(const char* isim) const;
  void Hizla(float h);
  float KalanMesafe() const;
  void HedefeBak(const plat::Vector3& sapma);
  plat::Vector3 Konum() const;
  const std::string& Ifade(int satir) const;
  // Death helpers: the ring the pickups land on and one pickup thrown from the match's pool.
  std::vector<plat::Vector3> DusmeCemberi(int n);
  void LootAt(plat::Object* nesne, int miktar, const plat::Vector3& konum, float olcekBoleni, bool hepUcur);
};

}  // namespace game
