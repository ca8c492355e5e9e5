#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace plat

namespace game {

class OyunYonetimi;
class YaratikAI;

// A second companion, the wolf: the dog's pattern with its own reach, speeds and follow point.
// Nothing in the match makes one; a scene may place it with an owner and call its set-up.
class Kurt : public plat::Component {
  PLAT_COMPONENT(Kurt)

 public:
  void Fields(plat::FieldVisitor& f) override;
  void Update() override;

  // Finds the match controller by its object name and takes its own parts.
  void BaslangicAyarlari();
  void hareketKarariVer();
  void SahibineGit(const plat::Vector3& nokta);
  void HasarAl(float hasarMiktari, plat::Object* hasarVeren, float zehirMikt, float yavaslatma,
               float dondurmaOlasiligi, const plat::Vector3& mermiYonu, float itmeGucu, float kritikSansi);
  // Animation events.
  void isir();
  void SaldiriBitti();
  void IdleAnimBitti();
  void UlumaBitti();
  void SagaSolaBakmaBitti();
  void MeshleriGizle();
  void MeshleriGoster();

  plat::Object* sahip = nullptr;
  bool sahipOlu = false;
  plat::Object* saldirilacak = nullptr;
  YaratikAI* saldirilacakYaratikAI = nullptr;
  float hasarMiktari = 10.f;
  float takipHizi = 8.f;
  float kosuHizi = 11.f;
  float saglik = 100.f;
  bool olu = false;
  bool meshlerGizli = false;
  std::string mod;
  plat::AudioSource* farketmeSesi = nullptr;
  OyunYonetimi* oyunYonetimiScript = nullptr;

 private:
  void AnimBool(const char* isim, bool deger);
  bool AjanAcik() const;
  plat::NavMeshAgent* kendiNavMeshAgent = nullptr;
  plat::Animator* animKontrol = nullptr;
  float sonrakiHareketKarari = 0.f;
  float sonrakiHirlama = 0.f;
};

}  // namespace game
