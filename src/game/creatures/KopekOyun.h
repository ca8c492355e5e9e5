#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace plat {
class Animator;
class AudioSource;
class Camera;
class NavMeshAgent;
class RectTransform;
class Slider;
class Text;
}  // namespace plat

namespace game {

class KarakterKontrolcu;
class OyunYonetimi;
class YaratikAI;

// The dog companion in the match, on objects tagged "Kopek": made from its fighter's dog template
// by KarakterKontrolcu::KopegiOlustur. It follows a point ahead of its owner, bites the creature
// it is given or that attacks its owner, shows its health over itself when it is the player's,
// and dies with its owner. A rival's dog sleeps (hidden, off) while it and its owner are far
// from the player.
//
// KopekOyun.cpp holds the set-up, the first frame, the wake check, the per-frame step and the
// decisions; KopekOyunSaldiri.cpp the bites, the sounds, the animation events, damage, death,
// the end of the match and hiding.
class KopekOyun : public plat::Component {
  PLAT_COMPONENT(KopekOyun)

 public:
  void Fields(plat::FieldVisitor& f) override;

  // ===== Lifecycle =====
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // ===== Set-up =====
  // Called once by the owner's KopegiOlustur, with the armour flag of the hand-over.
  void BaslangicAyarlari(bool zirhVar);
  // Every second until death: a rival's dog sleeps while it and its owner are far from the player.
  plat::Routine UyanmaKontrol();

  // ===== Decisions and movement =====
  void hareketKarariVer();
  void SahibineGit(plat::Vector3 gidilecekNokta);
  // The owner's attacker becomes the target (an attacker without a creature behaviour is refused).
  void SaldiranVar(plat::Object* saldiran, YaratikAI* saldiranAI);

  // ===== Bites and sounds =====
  void Hirla();
  void Havla();
  // Animation events.
  void isir();
  void Pencele();
  void SaldiriBitti();
  void IdleAnimBitti();
  void UlumaBitti();
  void SagaSolaBakmaBitti();
  void KopekUluma();

  // ===== Damage, death, end of match =====
  // The same arguments as the fighter's damage entry; the dog uses only the amount.
  void HasarAl(float hasarMiktari, plat::Object* hasarVeren, float zehirMikt, float yavaslatma,
               float dondurmaOlasiligi, const plat::Vector3& mermiYonu, float itmeGucu, float kritikSansi);
  void MaxSaglikBelirle(float yeniSaglik);
  void Olum();
  // The owner died.
  void sahipOldu();
  void OyunuBitir();

  // ===== Hiding, pools and searches =====
  void MeshleriGizle();
  void MeshleriGoster();
  plat::Object* HavuzdanKanAl();
  static plat::Object* baskasindaBulIceren(plat::Object* nesne, std::string_view isim);
  static std::vector<plat::Object*> baskasindaBulIcerenHepsi(plat::Object* icindeAranacak, std::string_view isim);

  // ===== Identity and links =====
  int kopekNo = 0;
  plat::Object* sahip = nullptr;
  KarakterKontrolcu* sahipScript = nullptr;
  bool sahipOyuncu = false;
  bool sahipOlu = false;
  plat::Object* OyuncuGO = nullptr;
  OyunYonetimi* oyunYonetimiScript = nullptr;
  plat::Object* kameraGO = nullptr;
  plat::Camera* kameraKomponent = nullptr;

  // ===== Models and sounds (template data) =====
  bool zirh = false;
  std::vector<plat::Object*> zirhlar;
  std::vector<plat::Object*> basliklar;
  std::vector<plat::Object*> govdeMeshGOlar;
  plat::Object* govdeMeshRoot = nullptr;
  plat::Object* seslerKapsayiciGO = nullptr;
  plat::Object* seslerAltKapsayiciGO = nullptr;
  std::vector<plat::AudioSource*> havlamaSesleri;
  plat::AudioSource* yakinDovusHitSesi = nullptr;
  plat::AudioSource* olmeSesi = nullptr;
  plat::AudioSource* farketmeSesi = nullptr;
  plat::Object* kendiAtesEdilecekNoktasi = nullptr;

  // ===== State =====
  std::string mod;
  plat::Object* saldirilacak = nullptr;
  YaratikAI* saldirilacakYaratikAI = nullptr;
  float saldirilacakYaricap = 0.5f;
  float kendiYaricap = 1.f;
  float hasarMiktari = 0.f;
  float hareketHizi = 0.f;
  float maxSaglik = 100.f;
  float saglik = 100.f;
  bool olu = false;
  bool oyunBitti = false;
  bool oyuncuYakinda = false;
  bool meshlerGizli = false;
  bool yolBasladi = false;
  bool hiziAzalt = false;
  float sonrakiHareketKarari = 0.f;

  // ===== Overhead bar =====
  plat::Object* tepeBariOrnek = nullptr;
  plat::Object* tepeBariGO = nullptr;
  plat::Object* tepeBariTransform = nullptr;
  plat::RectTransform* tepeBariRectTransform = nullptr;
  plat::Slider* saglikBariSlider = nullptr;
  plat::Text* saglikMetin = nullptr;
  std::string tepeBariFillYesil, tepeBariFillMavi, tepeBariFillKirmizi;  // sprite names

  // ===== Blood (declared for scene data; no rule of the dog uses them) =====
  std::vector<plat::Object*> kanHavuzu;
  int kanHavuzuSira = 0;
  plat::Object* kanOrnek = nullptr;

  // ===== What the run report reads =====
  int isirmaSayisi = 0;  // bites that reached their target

 private:
  void PerdeliCal(plat::AudioSource* ses) const;
  bool EfektAcik() const;
  void AnimBool(const char* isim, bool deger);
  void AnimFloat(const char* isim, float deger);
  bool AjanAcik() const;
  // The path end test of the per-frame step.
  bool YolBitti();
  void TakipNoktasiniBelirle();
  void SahibininArkasinaTasi();
  void SaglikYaz();
  void Isirma(const char* silahTuru);

  int havlamaSesSirasi = 0;
  plat::NavMeshAgent* kendiNavMeshAgent = nullptr;
  plat::Animator* animKontrol = nullptr;
  float hareketKarariHassasiyeti = 0.6f;
  plat::Vector3 gidilecekNokta{0.f};
  bool hasPath = false;
  float pathEndThreshold = 0.01f;
  plat::Vector3 tepeBariBaslangicOlcegi{0.007f, 0.007f, 1.f};
  plat::RoutineHandle uyanmaRutin;
};

}  // namespace game
