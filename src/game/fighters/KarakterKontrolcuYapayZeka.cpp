// A rival's move decision: which of the five moves it makes next and where it walks for it. The
// enemy judgement (mode 1), the loot and creature scores, the spot from which the target can be
// hit and the walk on the navigation mesh.
#include <cmath>
#include <string_view>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/NesneYardimcilari.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

constexpr int kSandikNo = 2;  // the breakable chest's creature number
// An enemy at exactly this distance is already left out, since the list keeps only those strictly
// nearer.
constexpr float kDusmanGorusu = 30.f;
constexpr float kDonanimGorusu = 30.f;
// Half the distance at which equipment is listed, so a listed piece 20 away earns no score.
constexpr float kLootPuanMesafesi = 15.f;
constexpr float kRakipPuanMesafesi = 20.f;
constexpr float kMerkezeUzaklik = 60.f;

// The nearest point of the navigation mesh within `mesafe`, or nothing.
bool NavmesteBul(const plat::Vector3& p, float mesafe, plat::Vector3& bulunan) {
  plat::NavMeshHit isabet;
  // When the search fails, `bulunan` keeps its old value, so callers must test the result before
  // using it.
  if (!plat::SamplePosition(p, &isabet, mesafe, plat::kAllAreas)) return false;
  bulunan = isabet.position;
  return true;
}

bool Var(const plat::Object* o) { return o && !o->destroyed(); }

// The index of the mode in kYZModlar. A name that is not in the table, such as an empty mode,
// falls on the last entry, so the result can always index the table.
int ModSirasi(const std::string& mod) {
  for (std::size_t i = 0; i < KarakterKontrolcu::kYZModlar.size(); ++i)
    if (mod == KarakterKontrolcu::kYZModlar[i]) return static_cast<int>(i);
  return static_cast<int>(KarakterKontrolcu::kYZModlar.size()) - 1;
}

// Whether a piece of ground equipment is of no use to the fighter, by its object name.
bool DonanimGereksiz(const KarakterKontrolcu& k, const std::string& isim) {
  const bool slotYok = k.bosSlotSayisi <= 0;
  // The sized pieces: a stem, the size 0 to 2, then "(Clone)".
  struct Boylu {
    std::string_view kok;
    int boy;
    bool silah;
  };
  const Boylu boylular[] = {{"LootCanta", k.cantaBoy, false}, {"LootKask", k.sapkaBoy, false},
                            {"LootZirh", k.zirhBoy, false}, {"LootTabanca", k.tabancaBoy, true}};
  const std::string_view n = isim;
  constexpr std::string_view kKopya = "(Clone)";
  for (const Boylu& b : boylular) {
    // The length must fit exactly: "LootKask2(Clone)" is 8 + 1 + 7 = 16 characters. This also
    // guarantees that the size character read next exists.
    if (n.size() != b.kok.size() + 1 + kKopya.size() || !n.starts_with(b.kok) || !n.ends_with(kKopya)) continue;
    const int boy = n[b.kok.size()] - '0';
    // A character other than 0, 1 or 2 lands outside this range, and the name then goes on to the
    // exact comparisons below.
    if (boy < 0 || boy > 2) continue;
    // Only a strictly larger piece refuses the find. With sapkaBoy 2, "LootKask1(Clone)" is
    // useless, while "LootKask2(Clone)" still counts as wanted.
    if (b.boy > boy) return true;
    return b.silah && (slotYok || k.tabancaAtildi);
  }
  if (isim == "LootBalta(Clone)") return k.baltaBoy > 0 || slotYok || k.baltaAtildi;
  if (isim == "LootKeskinNisanciTufegi(Clone)") return k.sniperBoy > 0 || slotYok;
  if (isim == "LootMakinaliTufek(Clone)") return k.makineliBoy > 0 || slotYok;
  if (isim == "LootPompali(Clone)") return k.pompaliBoy > 0 || slotYok;
  if (isim == "LootElbombasi(Clone)") return slotYok;
  // A health pack is refused within 20 points of full: with maxSaglik 100, it is refused from 80
  // upwards.
  if (isim == "LootSaglik(Clone)") return k.saglik >= k.maxSaglik - 20.f;
  if (isim == "LootMermiPompali(Clone)") return k.pompaliMermiSayisi > 7;
  if (isim == "LootMermiTabanca(Clone)") return k.tabancaMermiSayisi > 9;
  if (isim == "LootMermiTufek(Clone)") return k.tufekMermiSayisi >= 12;
  // A name not known here counts as useful.
  return false;
}

}  // namespace

void KarakterKontrolcu::YZGezinmeNoktalariniAl() {
  // The match removes the markers in the same frame, after taking their places; they are still
  // found until the frame ends.
  gezinmeNoktalari.clear();
  plat::Scene* s = scene();
  if (!s) return;
  std::vector<plat::Object*> isaretler;
  s->FindAllWithTag("DonanimSpawnNoktasi", isaretler);
  gezinmeNoktalari.reserve(isaretler.size());
  // Positions are copied instead of object pointers, so the list stays valid after the markers are
  // removed.
  for (plat::Object* o : isaretler) gezinmeNoktalari.push_back(o->transform().position());
}

// ---------------------------------------------------------------------------------------------
// The decision.

void KarakterKontrolcu::YapayZekaHareketKarari() {
  const float simdi = plat::Time::time;
  // 1.
  if (sureDoldu || olu || hareketKarariBeklet) return;
  // The mode is emptied only after the first guard, so a fighter that is held back keeps its last
  // one. A magazine change leaves the mode empty, and that return is not counted because the
  // counter does not exist yet.
  YZMod.clear();
  if (sarjorDegistiriliyor) return;
  // The destructor adds one to the tally of whatever mode stands at the moment of leaving, so
  // every return below is counted without code of its own. A decision that ends with an empty mode
  // goes to the last entry.
  struct Sayac {
    KarakterKontrolcu& k;
    ~Sayac() { ++k.kararlar[static_cast<std::size_t>(ModSirasi(k.YZMod))]; }
  } sayac{*this};

  // 2.
  if (oyunModu == 1) {
    if (YZRolHareketi()) return;
    if (!isindeGucunde) {
      YZDusmanListesiGuncelle();
      if (!dusmanList.empty()) {
        // The list is not sorted: this is the first living fighter in digerDusmanlar order that is
        // in sight, not necessarily the nearest or the strongest.
        const Dusman& d = dusmanList.front();
        enum class Karar { Saldir, Kac, Korkaklik } karar;
        // The order of these cases matters: low health sends a fighter with saglikAzalincaKacan
        // into flight even if it is gozuKara.
        if (saglik < maxSaglik * kacmaSaglikOrani && saglikAzalincaKacan)
          karar = Karar::Kac;
        else if (oyuncuyaGozuKara)
          karar = (gozuKara || (d.GO && d.GO->name() == "OyuncuKarakter")) ? Karar::Saldir : Karar::Korkaklik;
        else if (gozuKara)
          karar = Karar::Saldir;
        else if (aktifSilahMenzil < 4.f)
          karar = Karar::Kac;
        else
          karar = Karar::Korkaklik;
        // Korkaklik is only an intermediate answer, settled here. A fighter that is not korkak
        // attacks an enemy rated 2.0 and flees one rated 3.0.
        if (karar == Karar::Korkaklik) karar = (korkak || d.gucPuani > 2.5f) ? Karar::Kac : Karar::Saldir;
        if (karar == Karar::Saldir) {
          YZMod = "DusmanaSaldir";
          vurulacakRakip = d.GO;
        } else {
          YZMod = "DusmandanKac";
          kacilacakDusman = d.GO;
        }
      }
    }
  }

  // 3.
  if (YZMod == "DusmanaSaldir") {
    // With the fire button already held, the attack mode is dropped and the decision goes on to
    // loot and creatures, where the button is released.
    if (!atesEtmeButonuBasili) {
      KarakterKontrolcu* dusman = vurulacakRakip ? vurulacakRakip->GetComponent<KarakterKontrolcu>() : nullptr;
      // The target fields have to be filled before RakibiGorenNoktaSec, which reads the player
      // flag and the aim point to choose where to stand.
      vurulacakOlanBirOyuncu = true;
      vurulacakOyuncuAI = dusman;
      vurulacakRakipAI = nullptr;
      vurulacakRakipVurulacakNokta = dusman ? dusman->kendiAtesEdilecekNoktasi : nullptr;
      vurulacakRakipYaricap = dusman ? dusman->yaricap : 0.f;
      yzGidilecekNokta = RakibiGorenNoktaSec();
      NoktayaGit(yzGidilecekNokta);
      sonrakiYapayZekaHareketKarari = simdi + plat::Random::Range(0.3f, 0.8f);
      return;
    }
    YZMod.clear();
  }

  // 4.
  if (YZMod == "DusmandanKac") {
    // A new escape point is chosen only when less than 2 of the current path remains. Until then
    // the fighter keeps running, and the time of the next decision is not moved.
    if (kendiNMA && kendiNMA->enabled() && kendiNMA->remainingDistance() < 2.f) {
      const plat::Vector3 konum = transform().position();
      std::array<plat::Vector3, 3> adaylar{};
      std::array<float, 3> mesafeler = {5.f, 5.f, 3.f};
      float ekBekleme = 0.f;
      if (plat::Distance(konum, merkezKoordinat) < kMerkezeUzaklik) {
        const plat::Vector3 c = konum + CemberdeRastgeleNokta(5.f);
        const plat::Vector3 d = Var(kacilacakDusman)
                                    ? plat::Normalize(kacilacakDusman->transform().position() - konum)
                                    : plat::Vector3(0.f);
        // Tried in order: away from the enemy, past it, then close by. With the fighter at x = 10,
        // the enemy at x = 15 and no random offset, these are x = -8, 28 and 10. If the enemy is
        // gone, d is zero and all three are the same point.
        adaylar = {c - 18.f * d, c + 18.f * d, c};
      } else {
        for (plat::Vector3& a : adaylar) a = merkezKoordinat + CemberdeRastgeleNokta(25.f);
        // The run back towards the centre gets more time: the next decision comes 6.2 to 6.4
        // seconds later instead of 1.2 to 1.4.
        ekBekleme = 5.f;
      }
      bool bulundu = false;
      plat::Vector3 hedef{0.f};
      for (std::size_t i = 0; i < adaylar.size() && !bulundu; ++i) bulundu = NavmesteBul(adaylar[i], mesafeler[i], hedef);
      if (bulundu) {
        yzGidilecekNokta = hedef;
        NoktayaGit(hedef);
        sonrakiYapayZekaHareketKarari = simdi + plat::Random::Range(1.2f, 1.4f) + ekBekleme;
      } else {
        // No candidate lies on the mesh. The return below still ends the decision, so loot and
        // creatures are not considered this time.
        YZMod.clear();
      }
    }
    if (atesEtmeButonuBasili) AtesEtmeButonuKaldirildi();
    return;
  }

  // 5.1 A free heal, only out of the player's sight.
  if (saglik < 0.6f * maxSaglik && yapayZekaSaglikDestegiSayisi > 0 && !oyuncuYakinda) {
    // Each heal uses up one support. With maxSaglik 100, a fighter at 59 goes straight to 100,
    // while one at 60 gets nothing.
    --yapayZekaSaglikDestegiSayisi;
    saglik = maxSaglik;
    SaglikGoster();
    Goster(tepeBari, false);  // the player is not near
    if (kopekScript && kopekGO && kopekGO->activeInHierarchy() && !kopekScript->olu)
      kopekScript->saglik = kopekScript->maxSaglik;
  }
  // 5.2
  YZLootListesiGuncelle();
  // Both calls also choose a target: this one sets alinabilecekLoot, the next the vurulacakRakip
  // fields. A result of -1 means nothing was found. Loot at 10 scores -9, which beats a creature
  // at 9.5 but loses to one at 8.
  const float L = YZLootaGitmePuani();
  const float R = YZRakibeGitmePuani();
  // 5.3 A tie goes to the loot.
  if (R != -1.f)
    YZMod = (L == -1.f || R > L) ? "RakibeGit" : "LootaGit";
  else
    YZMod = L != -1.f ? "LootaGit" : "Gezinme";
  // 5.4 Outside mode 1 a rival keeps off creatures right beside the other fighters.
  if (oyunModu != 1 && YZMod == "RakibeGit") {
    const plat::Vector3 konum = transform().position();
    for (std::size_t i = 0; i < digerDusmanlar.size(); ++i) {
      plat::Object* o = digerDusmanlar[i];
      if (!Var(o)) continue;
      // The first entry of digerDusmanlar is tolerated up to 5 away, the others only up to 15.
      if (plat::Distance(konum, o->transform().position()) < (i == 0 ? 5.f : 15.f)) {
        YZMod = "Gezinme";
        break;
      }
    }
  }
  // 5.5
  if (YZMod == "RakibeGit")
    sonrakiYapayZekaHareketKarari =
        simdi + (oyuncuYakinda ? plat::Random::Range(0.8f, 1.0f) : plat::Random::Range(1.8f, 2.3f));
  else
    sonrakiYapayZekaHareketKarari = simdi + 3.f;
  // 5.6
  if (atesEtmeButonuBasili) AtesEtmeButonuKaldirildi();
  plat::Vector3 hedef = yzGidilecekNokta;
  bool yuru = true;
  if (YZMod == "RakibeGit") {
    hedef = RakibiGorenNoktaSec();
  } else if (YZMod == "LootaGit" && Var(alinabilecekLoot)) {
    hedef = alinabilecekLoot->transform().position();
  } else if (!gezinmeNoktalari.empty()) {
    // The integer Range leaves out its upper bound, so the index stays inside the list.
    hedef = gezinmeNoktalari[static_cast<std::size_t>(plat::Random::Range(0, static_cast<int>(gezinmeNoktalari.size())))];
  } else {
    yuru = false;  // nowhere to wander: the rival keeps its course
  }
  // 5.7
  YZSarjorKontrol();
  if (yuru) {
    // Stored before the walk because NoktayaGit can return early. When it succeeds, it replaces
    // this with the point found on the mesh.
    yzGidilecekNokta = hedef;
    NoktayaGit(hedef);
  }
  YZSarjorKontrol();
}

void KarakterKontrolcu::YZSarjorKontrol() {
  const Silah& s = SeciliSilahKaydi();
  // The capacity test keeps weapons without a magazine from reloading, and the last test avoids a
  // reload with no rounds left.
  if (s.sarjordekiMermiSayisi <= 0 && s.sarjorKapasite > 0 && aktifSilahMermiSayisi > 0) SarjorDegistir();
}

// ---------------------------------------------------------------------------------------------
// Enemies and their strength.

float KarakterKontrolcu::YZGuc(const KarakterKontrolcu& k, int mermiEsigi) {
  // A selection outside the table is judged by row 20, which keeps the array access within bounds.
  const int no = k.seciliSilahNo >= 0 && k.seciliSilahNo < kSilahSayisi ? k.seciliSilahNo : 20;
  const Silah& s = k.silah[static_cast<std::size_t>(no)];
  const bool atesli = k.aktifSilahMermiSayisi > mermiEsigi;
  const float menzil = atesli ? s.menzil : s.bosVurusMenzil;
  const float b = atesli ? s.atesEtmeHizi * s.hasar : s.bosVurusHasar;
  // Reach plus damage output. Range 20, rate 5, damage 4 and a factor of 1 give 20 + 20 + 1 = 41.
  // The added 1 keeps a fighter with no reach or damage above zero, as the result is also used as
  // a divisor.
  return menzil + k.atesEtmeHizKatsayisi * b + 1.f;
}

void KarakterKontrolcu::YZDusmanListesiGuncelle() {
  dusmanList.clear();
  const plat::Vector3 konum = transform().position();
  const auto zirh = [](const KarakterKontrolcu& k) {
    // The base of 0.1 keeps an unarmoured fighter from giving a zero divisor. zirhBoy 2 with
    // sapkaBoy 1 gives 0.5, five times the bare value.
    return static_cast<float>(k.zirhBoy) * 0.15f + static_cast<float>(k.sapkaBoy) * 0.1f + 0.1f;
  };
  for (plat::Object* o : digerDusmanlar) {
    KarakterKontrolcu* k = Var(o) ? o->GetComponent<KarakterKontrolcu>() : nullptr;
    if (!k || k->olu) continue;
    Dusman d;
    d.GO = o;
    d.Kontrolcu = k;
    d.Mesafe = plat::Distance(konum, o->transform().position());
    if (d.Mesafe >= kDusmanGorusu) continue;
    // An enemy needs more than 5 rounds to be judged by its gun, the fighter itself more than 3.
    // Otherwise the melee figures count.
    const float E = YZGuc(*k, 5);
    const float O = YZGuc(*this, 3);
    // A product of ratios, where 1 means an even match and more means a stronger enemy. With equal
    // weapons and armour, health 98 against 48 gives 2 and level 4 against 2 gives 1.5, so the
    // rating is 3 and passes the flight limit of 2.5.
    d.gucPuani = (E / O) * ((k->saglik + 2.f) / (saglik + 2.f)) *
                 (static_cast<float>(k->varolanSeviye + 2) / static_cast<float>(varolanSeviye + 2)) *
                 (zirh(*k) / zirh(*this));
    dusmanList.push_back(d);
  }
}

// ---------------------------------------------------------------------------------------------
// Loot.

void KarakterKontrolcu::YZLootListesiGuncelle() {
  yzLootListesi.clear();
  const plat::Vector3 konum = transform().position();
  // 1. A rival with the chicken leaves the pickups to it.
  if (!tabukVar) {
    yzEtiketliler.clear();
    if (plat::Scene* s = scene()) s->FindAllWithTag("PowerUp", yzEtiketliler);
    const float sinir = static_cast<float>(yzZorluk) + 20.f;
    for (plat::Object* o : yzEtiketliler)
      if (plat::Distance(konum, o->transform().position()) < sinir) yzLootListesi.push_back(o);
  }
  // 2.
  if (!oyunYonetimiScript) return;
  for (plat::Object* o : oyunYonetimiScript->varolanDonanimlar) {
    if (!Var(o) || !o->activeInHierarchy()) continue;
    if (plat::Distance(konum, o->transform().position()) >= kDonanimGorusu) continue;
    if (!DonanimGereksiz(*this, o->name())) yzLootListesi.push_back(o);
  }
}

float KarakterKontrolcu::YZLootaGitmePuani() {
  const plat::Vector3 konum = transform().position();
  float enIyi = -1.f;
  bool bulundu = false;
  for (plat::Object* o : yzLootListesi) {
    if (!Var(o)) continue;
    const float d = plat::Distance(konum, o->transform().position());
    if (d >= kLootPuanMesafesi) continue;
    const float puan = -0.9f * d;
    // The flag is needed because real scores can lie below the starting -1: loot at 5 scores -4.5
    // and would otherwise never be taken.
    if (!bulundu || puan > enIyi) {
      enIyi = puan;
      alinabilecekLoot = o;
      bulundu = true;
    }
  }
  // When nothing is near enough, alinabilecekLoot keeps its earlier value, so only the -1 tells
  // the caller not to use it.
  return bulundu ? enIyi : -1.f;
}

// ---------------------------------------------------------------------------------------------
// Creatures.

float KarakterKontrolcu::YZRakibeGitmePuani() {
  const plat::Vector3 konum = transform().position();
  float enIyi = -1000000.f;
  int iyilesme = 0;
  plat::Object* bulunan = nullptr;
  for (plat::Object* o : vurulabilecekler) {
    // 1.
    if (!Var(o) || !o->activeInHierarchy()) continue;
    auto* ai = o->GetComponent<YaratikAI>();
    if (ai && ai->olu) continue;
    // A creature already closing in on someone else is left alone.
    if (ai && ai->dikkatEdilecek != object() && ai->mod == "RakibeYaklas") continue;
    // 2.
    const plat::Vector3 p = o->transform().position();
    const float d = plat::Distance(konum, p);
    if (d >= kRakipPuanMesafesi) continue;
    float puan = -d;
    // A height difference above 2 costs as much as 10 more distance: a creature 6 away on another
    // level scores -16 and loses to a level one at 15.
    if (std::fabs(p.y - konum.y) > 2.f) puan -= 10.f;
    // 3. and 4.
    if (puan > enIyi) {
      enIyi = puan;
      vurulacakRakip = o;
      bulunan = o;
      // The scan stops at the fourth improvement, so the result is the best creature seen so far,
      // not always the nearest in the list.
      if (++iyilesme >= 4) break;
    }
  }
  if (!bulunan) return -1.f;
  auto* ai = bulunan->GetComponent<YaratikAI>();
  // The remaining target fields are renewed together, so that nothing from an earlier fighter
  // target is left beside the new creature. One without a YaratikAI gets no aim point and radius
  // 0.
  vurulacakRakipAI = ai;
  vurulacakRakipVurulacakNokta = ai ? ai->kendiAtesEdilecekNoktasi : nullptr;
  vurulacakOlanBirOyuncu = false;
  vurulacakRakipYaricap = ai ? ai->yaricap : 0.f;
  return enIyi;
}

// ---------------------------------------------------------------------------------------------
// Where to stand and how to get there.

plat::Vector3 KarakterKontrolcu::RakibiGorenNoktaSec() {
  // 1.
  if (!Var(vurulacakRakip)) return plat::Vector3(0.f);
  const plat::Vector3 konum = transform().position();
  const plat::Vector3 hedef = vurulacakRakip->transform().position();
  const auto* ai = vurulacakOlanBirOyuncu ? nullptr : vurulacakRakip->GetComponent<YaratikAI>();
  // 3. The chest is shot from in front.
  if (ai && ai->YaratikNo == kSandikNo) {
    const plat::Vector3 ileri = plat::Normalize(vurulacakRakip->transform().forward());
    // Weapons reaching beyond 3 stand 3 in front of it, shorter ones at 0.6 of their reach: a
    // reach of 2 gives 1.2.
    return hedef + ileri * (aktifSilahMenzil > 3.f ? 3.f : 0.6f * aktifSilahMenzil);
  }
  // 2.1
  if (std::fabs(hedef.y - konum.y) > 1.5f) return hedef;
  // 2.2
  if (plat::Distance(konum, hedef) < 0.8f * aktifSilahMenzil) {
    plat::Object* kendi = kendiAtesEdilecekNoktasi ? kendiAtesEdilecekNoktasi : object();
    plat::Object* onun = vurulacakRakipVurulacakNokta ? vurulacakRakipVurulacakNokta : vurulacakRakip;
    // The direction runs between the two aim points, but the ray itself starts 1.2 above the
    // fighter's position. The fighter stays where it is only if the first thing hit is the target.
    const plat::Vector3 yon = onun->transform().position() - kendi->transform().position();
    plat::RaycastHit isabet;
    if (plat::Magnitude(yon) > 0.f &&
        plat::Raycast(konum + plat::Vector3(0.f, 1.2f, 0.f), plat::Normalize(yon), aktifSilahMenzil,
                      static_cast<uint32_t>(atesEtmeKontroluMaskesi), &isabet) &&
        isabet.object == vurulacakRakip)
      return konum;
  }
  // 2.3
  const plat::Vector3 geri = konum - hedef;
  // A spot 1.5 from the target on the fighter's own side. When both stand on the same point there
  // is no direction to normalize, so the target's position is returned.
  return plat::Magnitude(geri) > 0.f ? hedef + 1.5f * plat::Normalize(geri) : hedef;
}

// Sends the agent to the mesh point nearest the wish. The level-up routine is started before the
// donuk check, so a long walk can trigger it even when that check then stops the movement.
void KarakterKontrolcu::NoktayaGit(plat::Vector3 gidilecekNokta) {
  // 1.
  if (olu) return;
  // 2.
  if (!seviyeAtlamaKorutinAktif && plat::Distance(transform().position(), gidilecekNokta) > 10.f && !bossSavasi)
    StartRoutine(BekleSeviyeAtla());
  // 3.
  if (donuk) return;
  // 4.
  plat::Vector3 bulunan{0.f};
  // The radius grows from 0.5 to 2 so that a close match is preferred. If all three fail, the
  // agent keeps its earlier destination.
  if (!NavmesteBul(gidilecekNokta, 0.5f, bulunan) && !NavmesteBul(gidilecekNokta, 1.f, bulunan) &&
      !NavmesteBul(gidilecekNokta, 2.f, bulunan))
    return;
  // 5.
  if (!kendiNMA || !kendiNMA->isActiveAndEnabled()) return;
  kendiNMA->SetDestination(bulunan);
  kendiNMA->speed = yurumeHizKatsayisi * maximumHiz;
  yzGidilecekNokta = bulunan;
}

plat::Routine KarakterKontrolcu::BekleHareketKarariVer(float beklemeSuresi) {
  co_await plat::WaitForSeconds(beklemeSuresi);
  // The flag must be lowered first, because YapayZekaHareketKarari returns at once while it is
  // set.
  hareketKarariBeklet = false;
  YapayZekaHareketKarari();
}

}  // namespace game
