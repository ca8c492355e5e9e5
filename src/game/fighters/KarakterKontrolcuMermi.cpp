// The fighter's four bullet pools and the shot: the shooting clip's event spends a cartridge and
// launches one to four pooled bullets.
#include <cmath>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/fighters/MermiDavranis.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace game {

namespace {

// Builds four pools of bullets once and then fires by reusing them. MermiHavuzuOlustur fills the
// pools with switched-off copies that know their shooter, and HavuzdanMermiAl hands them out in a
// ring. AtesEt checks that the shot is allowed, takes one cartridge, works out the damage, then
// aims, loads and launches the bullets before it deals with an emptied pool. The pools must be
// filled before the first shot, as an empty one launches nothing although the cartridge is spent.
constexpr int kTabancaMermisi = 1, kTufekMermisi = 2, kSniperMermisi = 3;

// One pool's template, bullet scale and muzzle scale.
struct HavuzAyari {
  float mermiOlcegi;
  float namluOlcegi;
};
constexpr HavuzAyari kTabancaAyari{0.5f, 0.4f}, kSniperAyari{1.f, 0.6f}, kTufekAyari{0.6f, 0.6f},
    kPompaliAyari{0.7f, 0.72f};

// Places a bullet at the muzzle looking at the target point.
void NamludanBak(plat::Object* mermi, const plat::Vector3& cikis, const plat::Vector3& hedef) {
  plat::Transform& t = mermi->transform();
  t.SetPosition(cikis);
  // With the target exactly at the muzzle there is no direction to look in, so the bullet keeps
  // the rotation it had.
  if (plat::Magnitude(hedef - cikis) > 0.f) t.LookAt(hedef);
}

}  // namespace

void KarakterKontrolcu::MermiHavuzuOlustur() {
  // Double shots use up bullets faster, so the pools are twice as large. At 20, the four pellets
  // of a double shotgun shot come round again after five shots.
  const int n = ciftMermi ? 20 : 10;
  // Outside mode 1 the value -1 leaves the copies on the layer of their template.
  const int katman = oyunModu == 1 ? MermiKatmani() : -1;
  const auto yap = [&](plat::Object* ornek, const HavuzAyari& ayar, std::vector<plat::Object*>& havuz) {
    // A template that is not set leaves its pool empty, which HavuzdanMermiAl answers with null.
    if (!ornek) return;
    plat::Object* o = plat::Instantiate(ornek);
    if (auto* m = o->GetComponent<MermiDavranis>()) {
      if (m->carpmaEfekti) {
        // Every bullet gets its own impact effect, so two hits close together do not fight over
        // one object.
        m->carpmaEfektiOlusturulan = plat::Instantiate(m->carpmaEfekti);
        m->carpmaEfektiParticle = m->carpmaEfektiOlusturulan->GetComponentInChildren<plat::ParticleSystem>(true);
        m->carpmaEfektiOlusturulan->SetActive(false);
      }
      m->atesleyenIsim = name();
      m->atesleyenNesne = object();
      m->mermiHiz = mermiHizi;
      if (m->muzzle) {
        // The field now points to the bullet's own copy, while the template's muzzle object stays
        // as it was. The minus on the x scale below mirrors the flash.
        m->muzzle = plat::Instantiate(m->muzzle);
        m->muzzle->transform().SetLocalScale(plat::Vector3(-ayar.namluOlcegi, ayar.namluOlcegi, ayar.namluOlcegi));
        m->muzzleParticle = m->muzzle->GetComponentInChildren<plat::ParticleSystem>(true);
        m->muzzle->SetActive(false);
      }
    }
    o->transform().SetLocalScale(plat::Vector3(ayar.mermiOlcegi));
    if (katman >= 0) o->SetLayer(katman);
    o->SetActive(false);
    havuz.push_back(o);
  };
  for (auto* h : {&mermiHavuzuTabanca, &mermiHavuzuSniper, &mermiHavuzuTufek, &mermiHavuzuPompali}) {
    h->clear();
    h->reserve(static_cast<std::size_t>(n));
  }
  for (int i = 0; i < n; ++i) {
    yap(mermiOrnekTabanca, kTabancaAyari, mermiHavuzuTabanca);
    yap(mermiOrnekSniper, kSniperAyari, mermiHavuzuSniper);
  }
  for (int i = 0; i < n; ++i) {
    yap(mermiOrnekTufek, kTufekAyari, mermiHavuzuTufek);
    yap(mermiOrnekPompali, kPompaliAyari, mermiHavuzuPompali);
  }
}

plat::Object* KarakterKontrolcu::HavuzdanMermiAl(int MermiTuru) {
  // Any number other than the three named ones falls through to the shotgun pool.
  std::vector<plat::Object*>* havuz = &mermiHavuzuPompali;
  int* sira = &mermiHavuzuPompaliSira;
  if (MermiTuru == kTabancaMermisi) {
    havuz = &mermiHavuzuTabanca;
    sira = &mermiHavuzuTabancaSira;
  } else if (MermiTuru == kTufekMermisi) {
    havuz = &mermiHavuzuTufek;
    sira = &mermiHavuzuTufekSira;
  } else if (MermiTuru == kSniperMermisi) {
    havuz = &mermiHavuzuSniper;
    sira = &mermiHavuzuSniperSira;
  }
  if (havuz->empty()) return nullptr;
  // The index moves before it is used and wraps at the end: with 10 bullets, 9 becomes 10 and then
  // 0. The oldest bullet is thus the next one taken, even if it is still in flight. An index left
  // over from a larger pool also goes back to 0.
  if (++*sira >= static_cast<int>(havuz->size())) *sira = 0;
  return (*havuz)[static_cast<std::size_t>(*sira)];
}

void KarakterKontrolcu::TabancaAtesSesiCikar(int tabancaNo) {
  switch (tabancaNo) {
    case 0: ListedenSesCal(tabanca0AtesSesleri, tabanca0AtesSesSira); break;
    case 1: ListedenSesCal(tabanca1AtesSesleri, tabanca1AtesSesSira); break;
    case 2: ListedenSesCal(tabanca2AtesSesleri, tabanca2AtesSesSira); break;
    default: break;
  }
}
void KarakterKontrolcu::TufekAtesSesiCikar() { ListedenSesCal(tufekAtesSesleri, tufekAtesSesSira); }
void KarakterKontrolcu::SniperAtesSesiCikar() { ListedenSesCal(sniperAtesSesleri, sniperAtesSesSira); }
void KarakterKontrolcu::PompaliAtesSesiCikar() { ListedenSesCal(pompaliAtesSesleri, pompaliAtesSesSira); }

void KarakterKontrolcu::AtesEt() {
  // 1.
  if (sarjorDegistiriliyor) return;
  // The event of the clip can arrive after the player has let go of the button, so the button is
  // checked again; computer fighters skip this test.
  if (gercekOyuncu && !(atesEtmeButonuBasili && atesEtmeModu)) return;
  const int no = seciliSilahNo;
  // Only these numbers fire bullets. The check also keeps the index into silah within known
  // entries.
  if (no != 0 && no != 1 && no != 5 && no != 6 && no != 7 && no != 8) return;
  Silah& s = silah[static_cast<std::size_t>(no)];
  if (s.sarjordekiMermiSayisi < 1) return;
  // 2.
  int& havuz = no <= 1 ? tufekMermiSayisi : no == 5 ? pompaliMermiSayisi : tabancaMermiSayisi;
  if (havuz < 1) return;
  --havuz;
  SlotMermiSayilariniGuncelle();
  aktifSilahMermiSayisi = havuz;
  SeciliSilahinSarjorundenMermiAzalt();
  const bool havuzBitti = havuz < 1;
  // Spending the last cartridge is announced at once, but the shot itself still goes out; the
  // change of weapon waits until step 7.
  if (havuzBitti) KonusmaBalonuCikar(Ifade(926), mermiBittiKonusmaRengi);
  // 3.
  float bonus = tabancaBonus, k = tabancaHasarKatsayisi;
  const char* tur = "Tabanca";
  if (no == 0) {
    bonus = sniperBonus, k = sniperHasarKatsayisi, tur = "Sniper";
  } else if (no == 1) {
    bonus = tufekBonus, k = tufekHasarKatsayisi, tur = "Tufek";
  } else if (no == 5) {
    bonus = pompaliBonus, k = pompaliHasarKatsayisi, tur = "Pompali";
  }
  // Level and bonus add up before they multiply, 50 bonus points being worth 1, and k works as a
  // percentage. Damage 100, level factor 1.12 and bonus 10 give 100 * 1.32 = 132, and k = 50 makes
  // that 66.
  const float D = k * std::nearbyint(s.hasar * (seviyeHasarCarpani + bonus / 50.f)) / 100.f;
  if (efektAcik) {
    switch (no) {
      case 0: SniperAtesSesiCikar(); break;
      case 1: TufekAtesSesiCikar(); break;
      case 5: PompaliAtesSesiCikar(); break;
      case 6: TabancaAtesSesiCikar(1); break;
      case 7: TabancaAtesSesiCikar(2); break;
      default: TabancaAtesSesiCikar(0); break;
    }
  }
  // 4. to 6.
  const plat::Vector3 cikis = mermiCikisNoktasi ? mermiCikisNoktasi->transform().position()
                                                : transform().position() + plat::Vector3(0.f, 1.2f, 0.f);
  const float itme = itmeGucu * s.mermiItmeKatsayisi;
  // Fills in what every bullet needs and then switches it on. The bullet must be aimed before this
  // call, because the muzzle flash copies its rotation. Only the first bullet of a shot shows the
  // flash.
  const auto firlat = [&](plat::Object* o, MermiDavranis* m, float hasar, bool ikinci) {
    m->efektAcik = efektAcik;
    m->imhaZamani = plat::Time::time + 2.f;
    m->mermiHasar = hasar;
    m->silahTuru = tur;
    m->baslangicNoktasi = transform().position();
    m->menzil = aktifSilahMenzil;
    m->ikinciMermi = ikinci;
    m->meshlerGizli = !oyuncuYakinda;
    if (!ikinci && m->muzzle) {
      m->muzzle->transform().SetPosition(cikis);
      m->muzzle->transform().SetRotation(o->transform().rotation());
    }
    if (o->activeSelf()) o->SetActive(false);  // a bullet still flying is taken for the new shot
    o->SetActive(true);
    if (!meshlerGizli && oyuncuYakinda)
      m->MeshleriGoster();
    else
      m->MeshleriGizle();
    ++atilanMermi;
  };
  // The full set of effects, given to the first bullet of a shot. Later bullets must write these
  // fields too, since a reused bullet still holds the values of its last shot.
  const auto tamEtki = [&](MermiDavranis* m) {
    m->itmeGucu = itme;
    m->kritikSansi = kritikSansi;
    m->yavaslatmaMiktari = yavaslatmaMiktari;
    m->dondurmaSansi = dondurmaSansi * s.dondurmaSansiKatsayisi;
    m->zehirMiktari = zehirMiktari * s.zehirMiktariKatsayisi * seviyeHasarCarpani;
    m->mermiHiz = mermiHizi;
  };
  const auto al = [&](MermiDavranis*& m) -> plat::Object* {
    plat::Object* o = HavuzdanMermiAl(s.mermiTuru);
    m = o ? o->GetComponent<MermiDavranis>() : nullptr;
    // A copy without MermiDavranis counts as no bullet, so callers get either both pointers or
    // null.
    return m ? o : nullptr;
  };
  MermiDavranis* m = nullptr;
  if (no != 5) {
    // 5.
    if (plat::Object* o = al(m)) {
      NamludanBak(o, cikis, hedefKonumu);
      o->transform().Translate(plat::Vector3(ciftMermi ? -0.05f : 0.f, 0.f, 0.3f));
      tamEtki(m);
      // Each of the two bullets carries 0.65 of the damage, 1.3 in all if both hit.
      firlat(o, m, ciftMermi ? 0.65f * D : D, false);
    }
    if (ciftMermi)
      if (plat::Object* o = al(m)) {
        NamludanBak(o, cikis, hedefKonumu);
        // Starts to the side and further ahead than the first bullet, so the pair does not
        // overlap.
        o->transform().Translate(plat::Vector3(0.13f, 0.f, 1.8f));
        m->itmeGucu = itme;
        m->yavaslatmaMiktari = yavaslatmaMiktari;
        // The second bullet keeps push and slowing but has no chance of freezing, poison or a
        // critical hit, so a double shot does not roll for them twice.
        m->dondurmaSansi = m->zehirMiktari = m->kritikSansi = 0.f;
        m->mermiHiz = mermiHizi - 1.f;
        firlat(o, m, 0.65f * D, true);
      }
  } else {
    // 6. Pellet 1 is turned and then moved, the others moved and then turned.
    struct Sacma {
      // The ranges from which the turn of one pellet is drawn, in degrees; duz marks the pellet
      // that flies straight and ignores them.
      float ileri, yawA, yawB, rollA, rollB;
      bool duz;
    };
    static constexpr Sacma kTekli[3] = {
        {0.6f, 0, 0, 0, 0, true}, {0.7f, -20.f, -13.f, -7.f, 7.f, false}, {0.6f, 12.f, 20.f, -7.f, 7.f, false}};
    static constexpr Sacma kCift[4] = {{0.6f, -10.f, -8.f, -3.f, 3.f, false},
                                       {0.7f, 8.f, 10.f, -3.f, 3.f, false},
                                       {0.6f, 0, 0, 0, 0, true},
                                       {0.6f, -20.f, -12.f, -7.f, 7.f, false}};
    const Sacma* sacmalar = ciftMermi ? kCift : kTekli;
    const int adet = ciftMermi ? 4 : 3;
    // Three pellets at full damage give 3 D, four at 0.8 give 3.2 D.
    const float hasar = ciftMermi ? 0.8f * D : D;
    for (int i = 0; i < adet; ++i) {
      plat::Object* o = al(m);
      // A missing bullet costs only its own pellet; the loop goes on with the next.
      if (!o) continue;
      const Sacma& sc = sacmalar[i];
      NamludanBak(o, cikis, hedefKonumu);
      const auto cevir = [&] {
        if (sc.duz) return;
        const float yaw = plat::Random::Range(sc.yawA, sc.yawB);
        const float roll = plat::Random::Range(sc.rollA, sc.rollB);
        o->transform().Rotate(plat::Vector3(0.f, yaw, roll));
      };
      if (i == 0) {
        cevir();
        o->transform().Translate(plat::Vector3(0.f, 0.f, sc.ileri));
        tamEtki(m);
      } else {
        o->transform().Translate(plat::Vector3(0.f, 0.f, sc.ileri));
        cevir();
        m->itmeGucu = itme;
        // Index 3 exists only in the double shot, whose fourth pellet does not slow the target.
        m->yavaslatmaMiktari = i == 3 ? 0.f : yavaslatmaMiktari;
        m->kritikSansi = m->dondurmaSansi = m->zehirMiktari = 0.f;
        m->mermiHiz = mermiHizi + plat::Random::Range(-2.f, 2.f);
      }
      firlat(o, m, hasar, i != 0);
    }
  }
  // 7.
  if (havuzBitti) {
    MantikliSilahiSec();
    // Tests the weapon selected after MantikliSilahiSec, not the one that has just fired.
    if (SeciliSilahKaydi().sarjordekiMermiSayisi < 1) HemenAtesEtmeButonuKaldir();
  }
  // 8.
  if (vurulacakRakip && plat::Distance(transform().position(), vurulacakRakip->transform().position()) < aktifSilahMenzil)
    KopekHedefAlsin();
  // 9.
  SlotMermiSayilariniGuncelle();
}

}  // namespace game
