#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace plat {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace plat

namespace game {

class OyunYonetimi;

// The chicken pet, on objects tagged "Tabuk": the loot collector ability brings it
// (KarakterKontrolcu::BekleTabukCikar). It runs to the pickups near its owner, and a pickup it
// touches counts for its owner; with nothing to fetch it follows its owner; it clucks while it
// runs and stops for good when its owner dies or the match ends.
class Tabuk : public plat::Component {
  PLAT_COMPONENT(Tabuk)

 public:
  void Fields(plat::FieldVisitor& f) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void hareketKarariVer();
  void SahibineGit();
  // The pickups within 35 of the owner, in the order the tag search finds them.
  void LootListesiniGuncelle();
  // Clucks, only while the match's sound effects are on.
  void Gidakla();
  // Animation events.
  void IdleBitti();
  void YemeBitti();
  void KafaCevirmeBitti();
  void MeshleriGizle();
  void MeshleriGoster();
  bool meshlerGizli = false;  // hidden by a hidden upper floor

  // The owner fighter.
  plat::Ref<plat::Object> sahip;
  // The owner is dead or the match is over: the chicken stops.
  bool sahipOlu = false;
  // The speed at which it follows its owner; the owner's speed ability raises it.
  float takipHizi = 8.f;
  std::vector<plat::Object*> lootList;
  plat::Object* gidilecekPowerUp = nullptr;
  float sonrakiHareketKarari = 0.f;
  float sonrakiGidaklama = 0.f;
  std::vector<plat::AudioSource*> gidaklama;  // three cluck sounds
  std::string hareketModu;
  OyunYonetimi* oyunYonetimiScript = nullptr;
  // What the run report reads: pickups chosen as a new target.
  int getirilenSayisi = 0;

 private:
  void AnimBool(const char* isim, bool deger);
  plat::NavMeshAgent* kendiNavMeshAgent = nullptr;
  plat::Animator* animKontrol = nullptr;
  std::vector<plat::Object*> aramaListesi_;  // reused by each tag search
};

}  // namespace game
