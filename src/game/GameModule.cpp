/*
 * Makes the game's component classes known to the engine's registry, and binds names to the member
 * functions that buttons and animation events call. It is one function that runs through the
 * subsystems in turn: menu, match, fighters, creatures and companions. Each class is registered
 * ahead of its methods, and a method is bound to its class through the template argument, so
 * different classes can use the same name. A flag lets the registrations happen once per process,
 * while the report sections are set up on every call. At the end come the resets for state that is
 * not held in a scene.
 */
#include "game/GameModule.h"

#include "game/OyunRaporu.h"
#include "game/creatures/DwarfVariliDondurme.h"
#include "game/creatures/GoktenYerDecal.h"
#include "game/creatures/KayaRotasyon.h"
#include "game/creatures/KopekOyun.h"
#include "game/creatures/Kurt.h"
#include "game/creatures/Tabuk.h"
#include "game/creatures/TepeBariGenel.h"
#include "game/creatures/TestereMisiliDondurme.h"
#include "game/creatures/YaratikAI.h"
#include "game/creatures/YaratikRaporu.h"
#include "game/data/DilDosyasi.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/ElBombasi.h"
#include "game/fighters/JoystickParlama.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/MermiDavranis.h"
#include "game/fighters/OyuncuArayuz.h"
#include "game/fighters/SilahSlotu.h"
#include "game/fighters/SilahSlotuCikar.h"
#include "game/fighters/TirmanmaOrtalayici.h"
#include "game/fighters/YetenekSecimButonu.h"
#include "game/fighters/ElektrikArki.h"
#include "game/match/EvGirisCikisHabercisi.h"
#include "game/match/GirisCikisIkiKat.h"
#include "game/match/GirisCikisTekKat.h"
#include "game/match/GirisCikisUstKat.h"
#include "game/match/Ogretici.h"
#include "game/match/OgreticiTetik.h"
#include "game/match/LootDusme.h"
#include "game/match/LootKontrol.h"
#include "game/match/OkKopru.h"
#include "game/match/OyunYonetimi.h"
#include "game/match/PowerUpDondurme.h"
#include "game/match/PowerUpKontrol.h"
#include "game/match/SpawnYaratik.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/menu/KarakterKarti.h"
#include "game/menu/KarakterSwipe.h"
#include "game/menu/KopekArayuz.h"
#include "game/menu/TabukArayuz.h"
#include "game/menu/VANTOR_DogAnimationController.h"
#include "game/menu/CarkifelekSwipe.h"
#include "game/menu/EnvanterCopKutusu.h"
#include "game/menu/BayrakKarti.h"
#include "game/menu/EnvanterInfo.h"
#include "game/menu/EnvanterItem.h"
#include "game/menu/EnvanterKarakterDrop.h"
#include "game/menu/EnvanterSlot.h"
#include "game/menu/SandikAnimScript.h"
#include "game/menu/SandikKartiAnim.h"
#include "game/menu/KarsilamaEkrani.h"
#include "game/menu/Karsilayici.h"
#include "game/menu/OyunGirisiYonetim.h"
#include "platform/core/StaticState.h"
#include "platform/data/Registry.h"

namespace game {

void RegisterGameComponents(plat::ComponentRegistry& reg) {
  // The report's sections that live outside any scene (a report reset forgets them).
  GenelRaporBolumleriniKur();
  // Belongs to the process and not to `reg`: once one registry has been filled, a later call
  // returns here whichever registry it is given. Anything that must happen on each call goes above
  // this line.
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from within the registrations below would return at
  // once instead of registering twice.
  done = true;
  // One line per component class, grouped by subsystem.

  // Game data, profile and localisation.
  reg.Register<DilDosyasi>();

  // Menu.
  reg.Register<ArayuzYonetim>();
  // The class binds its own methods through static functions that take the registry. There are
  // four such calls, the last in the avatar group below, so look inside those functions for a menu
  // call that is not listed here.
  ArayuzYonetim::CagrilariKaydet(reg);
  ArayuzYonetim::GorevCagrilariniKaydet(reg);  // the quests window and its claim buttons
  ArayuzYonetim::ToplistCagrilariniKaydet(reg);  // the rankings and rating windows, the rankings rows
  reg.Register<Karsilayici>();
  reg.Register<KarsilamaEkrani>();
  reg.Register<OyunGirisiYonetim>();
  // The avatar, its window and cards, the menu's dog and chicken.
  ArayuzYonetim::AvatarCagrilariniKaydet(reg);
  reg.Register<KarakterSwipe>();
  reg.Register<BayrakKarti>();
  // The compiler checks the member pointer but not the string. Renaming the method in C++ breaks
  // the build here, while a misspelt string compiles and simply binds another name. Keep the
  // string when only the C++ name changes.
  reg.RegisterMethod<BayrakKarti>("KartTiklandi", &BayrakKarti::KartTiklandi);
  reg.Register<KarakterKarti>();
  reg.RegisterMethod<KarakterKarti>("Tiklandi", &KarakterKarti::Tiklandi);
  // This class has no header of its own among the includes, so it comes in through one of the
  // others; mind that when removing an include that looks unused. It binds the same name,
  // Tiklandi, as KarakterKarti above, and the class keeps the two apart.
  reg.Register<KopekKarti>();
  reg.RegisterMethod<KopekKarti>("Tiklandi", &KopekKarti::Tiklandi);
  reg.Register<KopekArayuz>();
  reg.RegisterMethod<KopekArayuz>("KopekHavla", &KopekArayuz::KopekHavla);
  reg.RegisterMethod<KopekArayuz>("KopekKazma", &KopekArayuz::KopekKazma);
  reg.RegisterMethod<KopekArayuz>("KopekUluma", &KopekArayuz::KopekUluma);
  reg.Register<VANTOR_DogAnimationController>();
  reg.Register<TabukArayuz>();
  // The next three names are bound again for Tabuk near the end of the function. The two classes
  // have separate methods, so a change to one of these events may be needed in both places.
  reg.RegisterMethod<TabukArayuz>("IdleBitti", &TabukArayuz::IdleBitti);
  reg.RegisterMethod<TabukArayuz>("YemeBitti", &TabukArayuz::YemeBitti);
  reg.RegisterMethod<TabukArayuz>("KafaCevirmeBitti", &TabukArayuz::KafaCevirmeBitti);
  reg.RegisterMethod<TabukArayuz>("Gidakla", &TabukArayuz::Gidakla);
  // The inventory window: slots, items and drop targets.
  reg.Register<EnvanterSlot>();
  // The inventory classes are registered without any named call, so a button or event that has to
  // reach one of them by name first needs a RegisterMethod line here.
  reg.Register<EnvanterItem>();
  reg.Register<EnvanterCopKutusu>();
  reg.Register<EnvanterInfo>();
  reg.Register<EnvanterKarakterDrop>();
  // The chest scene's animation events.
  reg.Register<SandikAnimScript>();
  reg.RegisterMethod<SandikAnimScript>("AcilmaTamamlandi", &SandikAnimScript::AcilmaTamamlandi);
  reg.Register<SandikKartiAnim>();
  reg.RegisterMethod<SandikKartiAnim>("KartAnimTamam", &SandikKartiAnim::KartAnimTamam);
  // The wheel of fortune's drag area.
  reg.Register<CarkifelekSwipe>();

  // Match flow and world.
  reg.Register<OyunYonetimi>();
  // Every method bound to this class, from here to the two buttons of the everyone-dead panel,
  // acts on the component that runs the match, so the list also shows which window buttons end up
  // there.
  reg.RegisterMethod<OyunYonetimi>("SesEfektleriniDegistir", &OyunYonetimi::SesEfektleriniDegistir);
  reg.RegisterMethod<OyunYonetimi>("MuzikleriDegistir", &OyunYonetimi::MuzikleriDegistir);
  reg.RegisterMethod<OyunYonetimi>("AdaptifKameraDegistir", &OyunYonetimi::AdaptifKameraDegistir);
  reg.RegisterMethod<OyunYonetimi>("AmacPencereTamamTiklandi", &OyunYonetimi::AmacPencereTamamTiklandi);
  reg.RegisterMethod<OyunYonetimi>("GeceGunduzAciklamaKapat", &OyunYonetimi::GeceGunduzAciklamaKapat);
  reg.RegisterMethod<OyunYonetimi>("YaratiklariOldurAciklamaKapat", &OyunYonetimi::YaratiklariOldurAciklamaKapat);
  reg.RegisterMethod<OyunYonetimi>("AyarlarButonTiklandi", &OyunYonetimi::AyarlarButonTiklandi);
  reg.RegisterMethod<OyunYonetimi>("AyarlarButonKapatTiklandi", &OyunYonetimi::AyarlarButonKapatTiklandi);
  reg.RegisterMethod<OyunYonetimi>("OyundanCikTiklandi", &OyunYonetimi::OyundanCikTiklandi);
  reg.RegisterMethod<OyunYonetimi>("BaglantiHatasiOkTiklandi", &OyunYonetimi::BaglantiHatasiOkTiklandi);
  // The end screen's collect and OK buttons (the victory screen's button leads to the menu too).
  reg.RegisterMethod<OyunYonetimi>("OyunSonuUcKatAlButonBasildi", &OyunYonetimi::OyunSonuUcKatAlButonBasildi);
  reg.RegisterMethod<OyunYonetimi>("OyunTamamlanmaButonuTiklandi", &OyunYonetimi::OyunTamamlanmaButonuTiklandi);
  // The everyone-dead panel's two buttons.
  reg.RegisterMethod<OyunYonetimi>("HerkesOlduOyunaDevamTiklandi", &OyunYonetimi::HerkesOlduOyunaDevamTiklandi);
  reg.RegisterMethod<OyunYonetimi>("HerkesOlduOyunuBitirTiklandi", &OyunYonetimi::HerkesOlduOyunuBitirTiklandi);

  // Spawn points, ground equipment and pickups.
  reg.Register<SpawnYaratik>();
  reg.Register<LootKontrol>();
  reg.Register<PowerUpKontrol>();
  reg.Register<LootDusme>();
  reg.Register<PowerUpDondurme>();
  reg.Register<OkKopru>();
  // Declared in a header that does not carry its name, like KopekKarti above, so it depends on one
  // of the other includes.
  reg.Register<KanScript>();
  // The other two GirisCikis classes are registered with the buildings just below. A change meant
  // for all three has to be made in both groups.
  reg.Register<GirisCikisUstKat>();
  // Buildings and the tutorial.
  reg.Register<EvGirisCikisHabercisi>();
  reg.Register<GirisCikisTekKat>();
  reg.Register<GirisCikisIkiKat>();
  reg.Register<Ogretici>();
  reg.Register<OgreticiTetik>();
  // These two belong to Ogretici, not to OgreticiTetik registered just before; the template
  // argument decides, not the position in the list.
  reg.RegisterMethod<Ogretici>("EgitimiBitirButonuTiklandi", &Ogretici::EgitimiBitirButonuTiklandi);
  reg.RegisterMethod<Ogretici>("joysticktenParmaginiKaldirTamamButonTiklandi",
                               &Ogretici::joysticktenParmaginiKaldirTamamButonTiklandi);

  // Fighters.
  reg.Register<KarakterKontrolcu>();
  reg.Register<OyuncuArayuz>();
  reg.Register<KameraKontrolcu>();
  reg.Register<TirmanmaOrtalayici>();
  reg.Register<JoystickParlama>();
  // Weapons: the slot buttons and the reload button and animation events.
  reg.Register<SilahSlotu>();
  reg.Register<SilahSlotuCikar>();
  // SilahSlotu and SilahSlotuCikar each get one call under a different name: Tiklandi for the
  // first and cikar, in lower case, for the second.
  reg.RegisterMethod<SilahSlotu>("Tiklandi", &SilahSlotu::Tiklandi);
  reg.RegisterMethod<SilahSlotuCikar>("cikar", &SilahSlotuCikar::cikar);
  // The calls on KarakterKontrolcu are spread over this function by topic: reloading here, then
  // grenades, the table of attack calls and the health button. Search for the class name before
  // adding one, so that a name is not bound twice.
  reg.RegisterMethod<KarakterKontrolcu>("SarjorDegistir", &KarakterKontrolcu::SarjorDegistir);
  reg.RegisterMethod<KarakterKontrolcu>("SarjorDegistirmeTamamlandi", &KarakterKontrolcu::SarjorDegistirmeTamamlandi);
  reg.RegisterMethod<KarakterKontrolcu>("PompaliyaMermiYerlestirildi", &KarakterKontrolcu::PompaliyaMermiYerlestirildi);
  // Grenades (the throw clip's events) and the projectile.
  reg.Register<ElBombasi>();
  // The throw events are bound to the fighter and not to ElBombasi, because it is the fighter's
  // clip that raises them. ElBombasi itself is registered without a named call.
  reg.RegisterMethod<KarakterKontrolcu>("ElBombasiYukle", &KarakterKontrolcu::ElBombasiYukle);
  reg.RegisterMethod<KarakterKontrolcu>("BombaAt", &KarakterKontrolcu::BombaAt);
  // Shots, bullets and melee: the fire button's four calls and the attack clips' events.
  reg.Register<MermiDavranis>();
  // Registered on its own because registering MermiDavranis does not cover it. Its name matches
  // none of the included headers either.
  reg.Register<MermiTrailPlugIn>();
  // The list type is spelled out because the compiler cannot deduce one from nested braces. It
  // also fixes the signature: a method fits only if it takes no arguments and returns void, and
  // any other needs its own RegisterMethod line. To add a call, add a pair of name and member
  // pointer; the loop body stays as it is.
  for (const auto& [isim, yontem] : std::initializer_list<std::pair<const char*, void (KarakterKontrolcu::*)()>>{
           {"AtesEtmeButonuGercekBasma", &KarakterKontrolcu::AtesEtmeButonuGercekBasma},
           {"AtesEtmeButonuBasildi", &KarakterKontrolcu::AtesEtmeButonuBasildi},
           {"AtesEtmeButonuGercekKaldirma", &KarakterKontrolcu::AtesEtmeButonuGercekKaldirma},
           {"AtesEtmeButonuKaldirildi", &KarakterKontrolcu::AtesEtmeButonuKaldirildi},
           {"AtesEtmeVSButonIslemleri", &KarakterKontrolcu::AtesEtmeVSButonIslemleri},
           {"AtesEt", &KarakterKontrolcu::AtesEt},
           {"BaltaylaVur", &KarakterKontrolcu::BaltaylaVur},
           {"YumrukAt", &KarakterKontrolcu::YumrukAt},
           {"YakinDovusAnimAktifLestir", &KarakterKontrolcu::YakinDovusAnimAktifLestir},
           {"YakinDovusAnimPasiflestir", &KarakterKontrolcu::YakinDovusAnimPasiflestir}})
    reg.RegisterMethod<KarakterKontrolcu>(isim, yontem);
  // Levels and perks: the level-up cards, the health button and the arc's look.
  reg.Register<YetenekSecimButonu>();
  // Here the name starts in lower case, unlike the Tiklandi of the cards and weapon slots. It
  // follows the spelling of the C++ method, so do not even out the case in passing.
  reg.RegisterMethod<YetenekSecimButonu>("tiklandi", &YetenekSecimButonu::tiklandi);
  reg.RegisterMethod<KarakterKontrolcu>("SaglikButonuTiklandi", &KarakterKontrolcu::SaglikButonuTiklandi);
  reg.Register<ElektrikArki>();

  // Creatures and companions.
  reg.Register<YaratikAI>();
  // YaratikAI's calls come in three parts: these two, the flame and sound events, and a table like
  // the fighter's for the attacks. The table takes only void methods without arguments. Its last
  // entries are sounds too, so check both parts when looking for one.
  reg.RegisterMethod<YaratikAI>("SevinmeBitti", &YaratikAI::SevinmeBitti);
  reg.RegisterMethod<YaratikAI>("VurusBitti", &YaratikAI::VurusBitti);
  // Flame and sound events of the creature animations.
  reg.RegisterMethod<YaratikAI>("AlevBaslat", &YaratikAI::AlevBaslat);
  reg.RegisterMethod<YaratikAI>("AlevBitir", &YaratikAI::AlevBitir);
  reg.RegisterMethod<YaratikAI>("CastSesiCal", &YaratikAI::CastSesiCal);
  reg.RegisterMethod<YaratikAI>("YigilmaSesiCal", &YaratikAI::YigilmaSesiCal);
  reg.RegisterMethod<YaratikAI>("SopaSavurmaSesiCal", &YaratikAI::SopaSavurmaSesiCal);
  // Attack, summon, burrowing and boss events of the creature animations.
  for (const auto& [isim, yontem] : std::initializer_list<std::pair<const char*, void (YaratikAI::*)()>>{
           {"VurusAni", &YaratikAI::VurusAni},
           {"VurusAni2", &YaratikAI::VurusAni2},
           {"KuruKafaBirak", &YaratikAI::KuruKafaBirak},
           {"TestereMermileriAt", &YaratikAI::TestereMermileriAt},
           {"TestereEfektiCal", &YaratikAI::TestereEfektiCal},
           {"DwarfBombasiAt", &YaratikAI::DwarfBombasiAt},
           {"DwarfBombasiAtBitti", &YaratikAI::DwarfBombasiAtBitti},
           {"ElementalYereVurus", &YaratikAI::ElementalYereVurus},
           {"TrollZipladi", &YaratikAI::TrollZipladi},
           {"TrollIndi", &YaratikAI::TrollIndi},
           {"GoktenIndir", &YaratikAI::GoktenIndir},
           {"Cast", &YaratikAI::Cast},
           {"Cast2", &YaratikAI::Cast2},
           {"CastBitti", &YaratikAI::CastBitti},
           {"Cast2Bitti", &YaratikAI::Cast2Bitti},
           {"Saldir2Bitti", &YaratikAI::Saldir2Bitti},
           {"YerAltinaIndi", &YaratikAI::YerAltinaIndi},
           {"YerustuneCikti", &YaratikAI::YerustuneCikti},
           {"ZehirEfektiCal", &YaratikAI::ZehirEfektiCal},
           {"KutukYereSavurmaSesiCal", &YaratikAI::KutukYereSavurmaSesiCal},
           {"KusmaBaslamaSesiCal", &YaratikAI::KusmaBaslamaSesiCal}})
    reg.RegisterMethod<YaratikAI>(isim, yontem);
  // From here to KayaRotasyon the classes are registered without named calls, so nothing is bound
  // that could reach them by name.
  reg.Register<TepeBariGenel>();
  reg.Register<GoktenYerDecal>();
  reg.Register<DwarfVariliDondurme>();
  reg.Register<TestereMisiliDondurme>();
  reg.Register<KayaRotasyon>();
  // The companions and their animation events.
  reg.Register<Tabuk>();
  // The same three names as for TabukArayuz in the menu group, but bound to this class's own
  // methods. Gidakla is bound for the menu class and not here.
  reg.RegisterMethod<Tabuk>("IdleBitti", &Tabuk::IdleBitti);
  reg.RegisterMethod<Tabuk>("YemeBitti", &Tabuk::YemeBitti);
  reg.RegisterMethod<Tabuk>("KafaCevirmeBitti", &Tabuk::KafaCevirmeBitti);
  reg.Register<KopekOyun>();
  // KopekOyun and Kurt share five names: isir, SaldiriBitti, IdleAnimBitti, UlumaBitti and
  // SagaSolaBakmaBitti. Each class needs its own lines, since binding a name for one does nothing
  // for the other. Pencele and KopekUluma are bound for KopekOyun but not for Kurt.
  reg.RegisterMethod<KopekOyun>("isir", &KopekOyun::isir);
  reg.RegisterMethod<KopekOyun>("Pencele", &KopekOyun::Pencele);
  reg.RegisterMethod<KopekOyun>("SaldiriBitti", &KopekOyun::SaldiriBitti);
  reg.RegisterMethod<KopekOyun>("IdleAnimBitti", &KopekOyun::IdleAnimBitti);
  reg.RegisterMethod<KopekOyun>("UlumaBitti", &KopekOyun::UlumaBitti);
  reg.RegisterMethod<KopekOyun>("SagaSolaBakmaBitti", &KopekOyun::SagaSolaBakmaBitti);
  reg.RegisterMethod<KopekOyun>("KopekUluma", &KopekOyun::KopekUluma);
  reg.Register<Kurt>();
  reg.RegisterMethod<Kurt>("isir", &Kurt::isir);
  reg.RegisterMethod<Kurt>("SaldiriBitti", &Kurt::SaldiriBitti);
  reg.RegisterMethod<Kurt>("IdleAnimBitti", &Kurt::IdleAnimBitti);
  reg.RegisterMethod<Kurt>("UlumaBitti", &Kurt::UlumaBitti);
  reg.RegisterMethod<Kurt>("SagaSolaBakmaBitti", &Kurt::SagaSolaBakmaBitti);

  // Class-wide state that outlives scenes, so a fresh start can be had without a new process.
  plat::RegisterStaticReset("game.ArayuzYonetim", [] { ArayuzYonetim::SinifDurumunuSifirla(); });
  // Assigning an empty value puts every field of the shared object back to its default, so a field
  // added later is covered without a change here. ArayuzYonetim is different: its reset function
  // has to deal with each static member itself. Both callbacks are registered behind the `done`
  // flag, so they are added once.
  plat::RegisterStaticReset("game.YaratikSaldirilari", [] { YaratikSaldirilari() = {}; });
}

}  // namespace game
