#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/IfadeTablosu.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace plat {
class Animation;
class AudioSource;
class Object;
class ParticleSystem;
class Text;
}

namespace game {

class KarakterKontrolcu;

// The tutorial controller of the scene "Ogretici", beside the match controller on its object. One
// fixed walk: move, axe a creature, climb a house for a helmet, a pistol and ammunition, come down
// and shoot a second creature; then 1250 gold and back to the menu. Only the walk's trigger
// volumes (OgreticiTetik) and the deaths of its two creatures move it on: each step advances
// `asamaNo`, changes the guidance shown and reports itself as "tutorial:" + step.
class Ogretici : public plat::Component {
  PLAT_COMPONENT(Ogretici)

 public:
  static constexpr int kOdulPara = 1250;

  void Fields(plat::FieldVisitor& f) override;
  // The first frame: step 2, the late start and the two creatures' set-up.
  void Start() override;

  // A trigger of the walk reports `mesaj`; `tetikleyenNesne` is the trigger's own object.
  void ColliderTetiklendi(plat::Object* tetikleyenNesne, const std::string& mesaj);
  // A tutorial creature died.
  void YaratikOldu(const std::string& yaratikAdi);
  void PratikEgitimeBasla();
  void joysticktenParmaginiKaldirTamamButonTiklandi();
  void EgitimiBitirButonuTiklandi();

  plat::Routine GecBaslangic();
  plat::Routine IkinciEngelGoster();
  plat::Routine IkinciEngelGizle();
  plat::Routine OgreticiBitmePenceresiGoster();
  static plat::Object* baskasindaBulIceren(plat::Object* nesne, std::string_view isim);

  // State.
  int asamaNo = 0;
  plat::RoutineHandle vtyeEylemGonderRutin;
  bool kaskAlindi = false;
  bool mermiAlindi = false;
  bool tabancaAlindi = false;
  bool ucDonanimIslemiYapildi = false;
  IfadeTablosuRef ifadeler;
  int seciliDil = 0;
  // The name of the last creature whose death was told.
  std::string sonOlenYaratik;
  // The steps reported, in order (the run report lists them).
  std::vector<int> raporlananAsamalar;

  // Scene references.
  KarakterKontrolcu* oyuncuScript = nullptr;
  plat::Text* ogreticiMetin = nullptr;
  plat::Animation* ogreticiMetinAnimation = nullptr;
  plat::AudioSource* gorevBasariSes = nullptr;
  plat::AudioSource* egitimBittiSes = nullptr;
  plat::Object* ogreticiParmak = nullptr;
  plat::ParticleSystem* daireyeYonlendirenOkParticle = nullptr;
  plat::Object* ilkYaratigaYonlendirenOk = nullptr;
  plat::Object* eveYonlendirenIlkOk = nullptr;
  plat::Object* eveYonlendirenIkinciOk = nullptr;
  plat::Object* evOrtaOk = nullptr;
  plat::Object* ustKataYonlendirenOk = nullptr;
  plat::Object* ustKataYonlendirenIkinciOk = nullptr;
  plat::Object* ustKataYonlendirenUcuncuOk = nullptr;
  plat::Object* inisMerdivenineYaklastiranOk = nullptr;
  plat::Object* altKataYonlendirenOk = nullptr;
  plat::Object* binaCikisinaYonlendirenOk = nullptr;
  plat::Object* ikinciYaratigaOk = nullptr;
  plat::Object* atesEtmeGostergeOku = nullptr;
  plat::Object* ogreticiDaire = nullptr;
  plat::Object* yaratikDibiDaire = nullptr;
  plat::Object* yaratikUzakDaire = nullptr;
  plat::Object* ogreticiDairePole = nullptr;
  plat::Object* yaratikDibiDairePole = nullptr;
  plat::Object* yaratikUzakDairePole = nullptr;
  plat::Object* ogreticiDaireStars = nullptr;
  plat::Object* yaratikDibiDaireStars = nullptr;
  plat::Object* yaratikUzakDaireStars = nullptr;
  plat::Object* donanim1Daire = nullptr;
  plat::Object* donanim2Daire = nullptr;
  plat::Object* donanim3Daire = nullptr;
  plat::Object* altKataInisTetik = nullptr;
  plat::Object* altKataInisBasladiTetik = nullptr;
  plat::Object* binadanCikmaBasladiTetik = nullptr;
  plat::Object* binadanCikildiTetik = nullptr;
  plat::Object* ikinciYaratigaYaklasmaTetikleyici = nullptr;
  plat::Object* yaratik1 = nullptr;
  plat::Object* yaratik2 = nullptr;
  plat::Object* ikinciYaratik = nullptr;
  plat::Object* ilkEngel = nullptr;
  plat::Object* ikinciEngel1 = nullptr;
  plat::Object* ikinciEngel2 = nullptr;
  plat::Object* ikinciEngel3 = nullptr;
  plat::Object* teorikMetinAlaniBaslangic = nullptr;
  plat::Object* pratikYarimEkranPencere = nullptr;
  plat::Object* parmakKaldirUyariPencereGO = nullptr;
  plat::Object* pratikMetinAlaniGO = nullptr;
  plat::Object* egitimBittiPencere = nullptr;
  plat::Text* teorikMetinAlani1Baslik = nullptr;
  plat::Text* teorikMetinAlani1ButMet = nullptr;
  plat::Text* teorikMetinAlani1ParaKazanma = nullptr;
  plat::Object* yuklemeBari = nullptr;
  plat::Object* yuklemeBariMetin = nullptr;
  plat::Object* yuklemeSahneGO = nullptr;

 private:
  // Reports the step `asamaNo` holds, when no report is in flight, and counts it on either way.
  void AsamaRaporla();
  // The instruction line shows row `satir`, its animation played again.
  void MetinGoster(int satir);
  void SesCal();
  // A floor circle done: its particles stop, its pole goes off, its stars stop and, with
  // `tetikDe`, the trigger below it goes off.
  void DaireBitir(plat::Object* daire, plat::Object* pole, plat::Object* stars, bool tetikDe);
  const std::string& Ifade(int satir) const;
};

}  // namespace game
