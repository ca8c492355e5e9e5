#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {
class ParticleSystem;
}

namespace game {

// The one projectile of the game, fired by fighters and creatures. This holds the fields its
// owners set when they build their pools; its flight, contacts and end grow here with the bullet
// code (until then a pooled projectile only sits in its owner's pool).
class MermiDavranis : public plat::Component {
  PLAT_COMPONENT(MermiDavranis)

 public:
  void Fields(plat::FieldVisitor& f) override {
    f("ikinciMermi", ikinciMermi);
    f("mermiHiz", mermiHiz);
    f("itmeGucu", itmeGucu);
    f("kritikSansi", kritikSansi);
    f("dondurmaSansi", dondurmaSansi);
    f("zehirMiktari", zehirMiktari);
    f("alev", alev);
    f("gudumlu", gudumlu);
    f("takipEdilecek", takipEdilecek);
    f("mermiHasar", mermiHasar);
    f("yavaslatmaMiktari", yavaslatmaMiktari);
    f("atesleyenIsim", atesleyenIsim);
    f("atesleyenNesne", atesleyenNesne);
    f("carpmaEfekti", carpmaEfekti);
    f("carpmaEfektiOlusturulan", carpmaEfektiOlusturulan);
    f("imhaZamani", imhaZamani);
    f("muzzle", muzzle);
    f("silahTuru", silahTuru);
    f("efektAcik", efektAcik);
    f("goktenDecali", goktenDecali);
    f("hasarYaricapi", hasarYaricapi);
    f("meshlerGizli", meshlerGizli);
    f("baslangicNoktasi", baslangicNoktasi);
    f("menzil", menzil);
    f("spiral", spiral);
    f("kurukafa", kurukafa);
    f("testere", testere);
    f("sesCal", sesCal);
  }

  bool ikinciMermi = false;
  float mermiHiz = 0.f;
  float itmeGucu = 0.f;
  float kritikSansi = 0.f;
  float dondurmaSansi = 0.f;
  float zehirMiktari = 0.f;
  bool alev = false;
  bool gudumlu = false;
  plat::Object* takipEdilecek = nullptr;
  float mermiHasar = 0.f;
  float yavaslatmaMiktari = 0.f;
  std::string atesleyenIsim;
  plat::Object* atesleyenNesne = nullptr;
  plat::Object* carpmaEfekti = nullptr;
  plat::Object* carpmaEfektiOlusturulan = nullptr;
  plat::ParticleSystem* carpmaEfektiParticle = nullptr;
  float imhaZamani = 0.f;
  plat::Object* muzzle = nullptr;
  plat::ParticleSystem* muzzleParticle = nullptr;
  std::string silahTuru;
  bool efektAcik = false;
  plat::Object* goktenDecali = nullptr;
  float hasarYaricapi = 0.f;
  bool meshlerGizli = false;
  plat::Vector3 baslangicNoktasi{0.f};
  float menzil = 0.f;
  bool spiral = false;
  bool kurukafa = false;
  bool testere = false;
  bool sesCal = false;
};

}  // namespace game
