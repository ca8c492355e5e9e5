// The match's creatures: the wave table, the creature and chest pools made in advance, the
// spawns (modes 0 and 1 on their kinds' points, mode 2 on a ring around the player, the boss on
// its point), the chests, the death notices and the creatures sent towards the player.
#include <algorithm>
#include <cmath>

#include "game/creatures/YaratikAI.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "game/match/OyunYonetimi.h"
#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

// Index of the chest template in `yaratiklar`. The chest pool is built from it, and the creatures
// sent to the player leave out this kind.
constexpr int kSandikTuru = 2;
constexpr int kSandikSayisi = 4;
constexpr float kYaratikAraligi = 4.f;  // no spawn this close to another creature
constexpr float kOyuncuAraligi = 8.f;   // nor this close to the player

// Rows 1 to 33: first kind, its count, second kind, its count.
constexpr int kDalgalar[33][4] = {
    {15, 5, 45, 1},  {10, 6, 45, 1},  {17, 7, 3, 2},   {36, 8, 3, 2},   {36, 10, 25, 2}, {35, 9, 25, 3},
    {14, 10, 25, 3}, {21, 10, 25, 3}, {22, 13, 25, 3}, {23, 13, 25, 3}, {37, 13, 24, 4}, {40, 14, 24, 4},
    {46, 14, 24, 4}, {43, 14, 24, 4}, {31, 13, 0, 5},  {32, 13, 0, 5},  {39, 14, 0, 5},  {44, 14, 0, 5},
    {27, 15, 0, 5},  {4, 14, 5, 5},   {16, 14, 5, 5},  {28, 14, 12, 5}, {34, 15, 6, 5},  {34, 15, 6, 5},
    {13, 13, 4, 5},  {20, 14, 4, 5},  {38, 14, 42, 5}, {13, 15, 4, 5},  {8, 16, 6, 5},   {1, 17, 6, 5},
    {5, 17, 6, 5},   {19, 17, 4, 5},  {30, 18, 42, 5},
};

bool Yok(const plat::Object* o) { return o == nullptr || o->destroyed(); }

YaratikAI* YaratikBilesen(plat::Object* o) { return o ? o->GetComponent<YaratikAI>() : nullptr; }

// Removes each entry equal to `x` and keeps the order of the rest. Only pointers are compared, so
// `x` is not read through, and an `x` that is not in the list changes nothing.
template <class T>
void Cikar(std::vector<T*>& liste, const T* x) {
  liste.erase(std::remove(liste.begin(), liste.end(), x), liste.end());
}

// What the match writes on a creature before its set-up: the fighters it knows (the rivals and
// the mode only with `tumu`), language, camera, its first target (the player) and the match.
void MacBilgileriniYaz(OyunYonetimi& m, YaratikAI& y, KarakterKontrolcu* insan, bool tumu) {
  // The list is only grown, never cut, and this comes first so that the writes to slots 0 to 3
  // stay in range.
  if (y.oyuncularList.size() < static_cast<std::size_t>(OyunYonetimi::kOyuncuSayisi))
    y.oyuncularList.resize(OyunYonetimi::kOyuncuSayisi, nullptr);
  y.oyuncularList[0] = m.oyuncuKarakter;
  if (tumu) {
    y.oyunModu = m.oyunModu;
    // In the tutorial the rivals' slots are left as they are, which is null if the list has just
    // been grown.
    if (!m.ogretici) {
      y.oyuncularList[1] = m.dusmanKarakter1;
      y.oyuncularList[2] = m.dusmanKarakter2;
      y.oyuncularList[3] = m.dusmanKarakter3;
    }
  }
  y.seciliDil = m.seciliDil;
  y.kameraGO = m.kameraGO;
  y.kameraKomponent = m.kameraKomponent;
  y.dikkatEdilecek = m.oyuncuKarakter;
  y.dikkatEdilecekKontrolcu = insan;
  y.oyunYonetimiScript = &m;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tables

void OyunYonetimi::DalgaSpawnNumaralariVeMiktarlariAta() {
  // Clearing first gives the rows outside 1 to 33 a count of 0, so the pool can run over row 0 or
  // past row 33 and make nothing from them.
  for (auto& satir : dalgaSpawnYaratiklari) satir = {0, 0};
  for (auto& satir : dalgaSpawnSayilari) satir = {0, 0};
  for (int r = 0; r < 33; ++r) {
    const auto i = static_cast<std::size_t>(r + 1);
    dalgaSpawnYaratiklari[i] = {kDalgalar[r][0], kDalgalar[r][2]};
    dalgaSpawnSayilari[i] = {kDalgalar[r][1], kDalgalar[r][3]};
  }
}

// The two early returns keep the table index within 0 to 7. Mode 2 takes the top pair whatever `n`
// is; in other modes `n` = 3 picks {0.66, 0.56}, and 8 or more stays at the top.
OyunYonetimi::YaratikCarpanlari OyunYonetimi::BitirmeCarpanlari(int mod, int n) {
  if (mod == 2 || n >= 8) return {0.75f, 0.7f};
  if (n <= 0) return {0.6f, 0.5f};
  constexpr YaratikCarpanlari kTablo[8] = {{0.6f, 0.5f},   {0.62f, 0.52f}, {0.64f, 0.54f}, {0.66f, 0.56f},
                                           {0.68f, 0.58f}, {0.7f, 0.6f},   {0.7f, 0.62f},  {0.7f, 0.64f}};
  return kTablo[n];
}

// The range is half open: the second value is the row after the last. In mode 2, boss 2 gives
// 4*2-3 = 5 and 6*2+6 = 18, so rows 5 to 17. Boss 0 would start at -3 and is held at 0; boss 6
// would end at 42 and is held at 40.
std::pair<int, int> OyunYonetimi::HavuzSatirlari(int mod, int boss) {
  if (mod == 2) return {std::max(0, 4 * boss - 3), std::min(40, 6 * boss + 6)};
  return {0, 34};
}

// ---------------------------------------------------------------------------------------------
// Pools

void OyunYonetimi::YaratikHavuzuOlustur() {
  const YaratikCarpanlari carpan = BitirmeCarpanlari(oyunModu, oyunBitirmeSayisi);
  KarakterKontrolcu* insan = oyuncuKarakter ? oyuncuKarakter->GetComponent<KarakterKontrolcu>() : nullptr;
  const float z = static_cast<float>(ArayuzYonetim::oyunZorlugu);
  const auto [ilk, son] = HavuzSatirlari(oyunModu, bossNum);
  plat::Scene* s = scene();
  if (!s) return;
  for (int satir = ilk; satir < son; ++satir) {
    for (int sutun = 0; sutun < 2; ++sutun) {
      const int tur = dalgaSpawnYaratiklari[static_cast<std::size_t>(satir)][static_cast<std::size_t>(sutun)];
      const int sayi = dalgaSpawnSayilari[static_cast<std::size_t>(satir)][static_cast<std::size_t>(sutun)];
      // A kind without a template skips this column only; the row's other kind is still made.
      if (tur < 0 || static_cast<std::size_t>(tur) >= yaratiklar.size() || !yaratiklar[static_cast<std::size_t>(tur)])
        continue;
      for (int i = 0; i < sayi; ++i) {
        plat::Object* o = s->Instantiate(yaratiklar[static_cast<std::size_t>(tur)]);
        YaratikAI* y = YaratikBilesen(o);
        if (!y) continue;
        yaratikHavuzu.push_back(o);
        // After the loops this holds the tier of the last creature pooled. Chest spawns and the
        // expected count in `YaratikOldu` both read it later, so the order of the rows matters.
        spawnTieri = y->yaratikTier;
        MacBilgileriniYaz(*this, *y, insan, true);
        if (oldurulenSonBoss >= 4) y->kristalAtma = true;
        // Health grows with the square of the tier, damage with the tier.
        const float T = static_cast<float>(y->yaratikTier);
        const float S = static_cast<float>(spawnTieri);
        y->hiz = carpan.hiz * y->hiz;
        // `S` was just set from the same creature, so it equals `T` here. Tier 2, base health 10
        // and difficulty 1 give 0.6 * 20 * 1.6 * 10 = 192.
        y->maxSaglik = ((T * 0.3f) * (y->maxSaglik * S)) * (z + 0.6f) * 10.f;
        // With tier 2, base damage 10, difficulty 1 and a multiplier of 0.7 this is 0.7 * (1.5 * 6
        // * 0.8) + 2 = 7.04. The tier is added last, so neither the multiplier nor the difficulty
        // scales it.
        y->vurusHasari = carpan.hasar * (((z + 0.5f) * ((T * 0.3f) * y->vurusHasari)) * 0.8f) + S;
        // Called after the scaling, so the set-up works with the final speed, health and damage.
        // The range below is stretched afterwards, on whatever value the set-up leaves.
        y->HavuzStart();
        if (oyunModu == 2)
          y->menzil *= 1.4f;
        else if (y->tepeBari)
          y->tepeBari->SetActive(false);
        // Waits with renderers and bar off but not marked hidden: it shows itself two frames
        // after its spawn unless something hides it meanwhile.
        y->MeshleriGizle();
        y->meshlerGizli = false;
        o->SetActive(false);
      }
    }
  }
}

// Chests get no tier or health here: both depend on `spawnTieri`, which `SandikSpawnla` reads when
// it takes a chest out.
void OyunYonetimi::SandikHavuzuOlustur() {
  plat::Scene* s = scene();
  if (!s || yaratiklar.size() <= static_cast<std::size_t>(kSandikTuru) || !yaratiklar[kSandikTuru]) return;
  KarakterKontrolcu* insan = oyuncuKarakter ? oyuncuKarakter->GetComponent<KarakterKontrolcu>() : nullptr;
  for (int i = 0; i < kSandikSayisi; ++i) {
    plat::Object* o = s->Instantiate(yaratiklar[kSandikTuru]);
    YaratikAI* y = YaratikBilesen(o);
    if (!y) continue;
    MacBilgileriniYaz(*this, *y, insan, true);
    y->HavuzStart();
    sandikHavuzu.push_back(o);
    if (oyunModu != 2 && y->tepeBari) y->tepeBari->SetActive(false);
    o->SetActive(false);
  }
}

// ---------------------------------------------------------------------------------------------
// Spawning

plat::Vector3 OyunYonetimi::CemberdeRastgeleNokta(float yaricap) { return KarakterKontrolcu::CemberdeRastgeleNokta(yaricap); }

namespace {

// Every fighter that may hit a creature: the first one only in boss and mode-2 matches.
template <class F>
void VurabilenlereUygula(const std::vector<KarakterKontrolcu*>& kontrolculer, bool hepsi, F&& f) {
  // The count is capped by the list's own size, so a short or empty list is fine; null entries are
  // passed over below.
  const std::size_t n = hepsi ? std::min<std::size_t>(kontrolculer.size(), 4) : std::min<std::size_t>(kontrolculer.size(), 1);
  for (std::size_t i = 0; i < n; ++i)
    if (kontrolculer[i]) f(*kontrolculer[i]);
}

}  // namespace

// A positive `bossNo` is a place in `bosslar` counted from 1; anything else takes the creature at
// the front of the pool. Both ways meet at the end, where the creature is switched on, counted and
// made known to the fighters. `denemeSayisi` matters only for pool spawns outside mode 2.
void OyunYonetimi::YaratikSpawnla(int bossNo, int denemeSayisi) {
  plat::Object* o = nullptr;
  YaratikAI* y = nullptr;
  const bool havuzdan = bossNo <= 0;
  if (!havuzdan) {
    // The boss is made at its spawn and never pooled.
    if (static_cast<std::size_t>(bossNo) > bosslar.size() || !bosslar[static_cast<std::size_t>(bossNo - 1)] || !scene())
      return;
    o = scene()->Instantiate(bosslar[static_cast<std::size_t>(bossNo - 1)]);
    y = YaratikBilesen(o);
    if (!y) return;
    bossGO = o;
    // A boss keeps its template's mode and knows only the player.
    MacBilgileriniYaz(*this, *y, oyuncuKarakter ? oyuncuKarakter->GetComponent<KarakterKontrolcu>() : nullptr, false);
    y->HavuzStart();
    // Written after `HavuzStart`, so the set-up cannot replace it.
    if (bossSpawnNoktasi) y->baslangicNoktasi = bossSpawnNoktasi->transform().position();
    // Kept off while it is placed; the shared end of the method switches it on once level and
    // effects are set too.
    o->SetActive(false);
    plat::NavMeshHit hit;
    // With no walkable point within 2.5 of the wanted place, the boss stays where it was
    // instantiated.
    if (plat::SamplePosition(bossSpawnPozisyonu, &hit, 2.5f, plat::kAllAreas)) o->transform().SetPosition(hit.position);
    o->transform().SetRotation(plat::Random::Rotation());
  } else {
    if (yaratikHavuzu.empty()) return;
    // Only looked at, not taken out. If no place is found below, the creature stays at the front
    // for the next call.
    o = yaratikHavuzu.front();
    y = YaratikBilesen(o);
    if (!y) {
      // An entry without the component is dropped, or it would block the front of the pool on
      // every later call. This call then spawns nothing.
      yaratikHavuzu.erase(yaratikHavuzu.begin());
      return;
    }
    plat::Vector3 P{0.f};
    if (oyunModu == 2) {
      const plat::Vector3 H = oyuncuKarakter ? oyuncuKarakter->transform().position() : plat::Vector3(0.f);
      const KarakterKontrolcu* insan = oyuncuKarakterScript;
      // Indoors the ring shrinks from 10-18 to 5-12. In a two-storey house the point is also
      // raised by 1 to 5, so that the nearest walkable point can be on an upper floor.
      if (insan && insan->evIcinde && insan->evIkiKatli) {
        P = H + CemberdeRastgeleNokta(plat::Random::Range(5.f, 12.f)) +
            plat::Vector3(0.f, 1.f, 0.f) * plat::Random::Range(1.f, 5.f);
      } else if (insan && insan->evIcinde) {
        P = H + CemberdeRastgeleNokta(plat::Random::Range(5.f, 12.f));
      } else {
        P = H + CemberdeRastgeleNokta(plat::Random::Range(10.f, 18.f));
      }
      plat::NavMeshHit hit;
      // The search has no distance limit, so the point snaps to the nearest walkable place however
      // far off. If the search fails, the raw ring point is used.
      if (plat::SamplePosition(P, &hit, INFINITY, plat::kAllAreas)) {
        const plat::Vector3 N = hit.position;
        const plat::Vector3 fark = H - N;
        const float boy = glm::length(fark);
        // Half a unit up and one unit towards the player from the walkable point: with the player
        // at (0, 0, 0) and the point at (10, 0, 0) the result is (9, 0.5, 0). The length test
        // avoids dividing by zero when both coincide.
        P = N + plat::Vector3(0.f, 0.5f, 0.f) + (boy < 0.00001f ? plat::Vector3(0.f) : fark / boy);
      }
    } else {
      if (denemeSayisi < 1) return;
      const auto tur = static_cast<std::size_t>(y->YaratikNo);
      if (tur >= yaratikNoluSpawnNoktalari.size() || yaratikNoluSpawnNoktalari[tur].empty()) return;
      const auto& noktalar = yaratikNoluSpawnNoktalari[tur];
      // Without a player the position is put extremely far away, so the player's distance never
      // rejects a point.
      const plat::Vector3 H = oyuncuKarakter ? oyuncuKarakter->transform().position() : plat::Vector3(1e9f);
      bool bulundu = false;
      for (int deneme = 0; deneme < denemeSayisi && !bulundu; ++deneme) {
        // Points are drawn with repeats, so running out of attempts does not prove that every
        // point is taken.
        P = noktalar[static_cast<std::size_t>(plat::Random::Range(0, static_cast<int>(noktalar.size())))];
        // The player's distance holds even while no creature is in play.
        bool red = glm::distance(H, P) < kOyuncuAraligi;
        // Destroyed creatures are weeded out on the way. After an erase the index stays put,
        // because the next entry has moved into its place.
        for (std::size_t i = 0; i < aktifYaratiklar.size() && !red;) {
          plat::Object* c = aktifYaratiklar[i];
          if (Yok(c)) {
            aktifYaratiklar.erase(aktifYaratiklar.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
          }
          if (glm::distance(c->transform().position(), P) < kYaratikAraligi) red = true;
          ++i;
        }
        bulundu = !red;
      }
      if (!bulundu) return;
    }
    o->transform().SetPositionAndRotation(P, plat::Random::Rotation());
  }

  y->yaratikLevel = 1;
  y->efektAcik = efektAcik;
  o->SetActive(true);
  // Set after the switch-on, so nothing that runs on activation can overwrite it. This `mod` also
  // keeps the creature out of `OyuncuyaYaratikGonderPeriyodu`, which picks only those in
  // "Gezinme".
  if (havuzdan && oyunModu == 2) {
    y->algiMesafesi = 1000.f;
    y->mod = "RakibeYaklas";
  }
  // Taken out only now that the spawn is certain. The creature is still at the front, since
  // nothing above added to or removed from the pool.
  if (havuzdan) yaratikHavuzu.erase(yaratikHavuzu.begin());
  aktifYaratiklar.push_back(o);
  ++yaratikSayisi;
  ++spawnlananYaratikSayisi;
  // `YaratikOldu` uses the same condition to pick the fighters. The two must match, or a dead
  // creature would stay in some fighter's list.
  VurabilenlereUygula(oyuncuKontrolculeri, !bossSavasi && oyunModu != 2,
                      [o](KarakterKontrolcu& k) { k.vurulabilecekler.push_back(o); });
  if (oyunModu == 2) ++geceGunduzAktifYaratikSayisi;
}

void OyunYonetimi::SandikSpawnla() {
  if (!sandikSpawnNoktalari.empty()) {
    // The point moves on at each call, even when the pool turns out to be empty. With 3 points the
    // index goes 0, 1, 2 and back to 0.
    ++sandikSpawnNoktasiSira;
    if (sandikSpawnNoktasiSira >= static_cast<int>(sandikSpawnNoktalari.size())) sandikSpawnNoktasiSira = 0;
  }
  if (sandikHavuzu.empty()) return;
  plat::Object* o = sandikHavuzu.front();
  sandikHavuzu.erase(sandikHavuzu.begin());
  YaratikAI* y = YaratikBilesen(o);
  if (!y) return;
  // A chest takes the tier of the pool's last creature.
  const float S = static_cast<float>(spawnTieri);
  const float z = static_cast<float>(ArayuzYonetim::oyunZorlugu);
  y->yaratikTier = spawnTieri;
  y->yaratikLevel = 1;
  // This multiplies the chest's own value in place, so it must run once per chest; the chest has
  // already left the pool. Tier 2, base 10 and difficulty 1 give 0.5 * 20 * 1.5 * 10 = 150.
  y->maxSaglik = ((S * 0.25f) * (y->maxSaglik * S)) * (z + 0.5f) * 10.f;
  y->efektAcik = efektAcik;
  if (!sandikSpawnNoktalari.empty()) {
    if (plat::Object* nokta = sandikSpawnNoktalari[static_cast<std::size_t>(sandikSpawnNoktasiSira)])
      o->transform().SetPositionAndRotation(nokta->transform().position(), nokta->transform().rotation());
  }
  o->SetActive(true);
  aktifYaratiklar.push_back(o);
  // A chest counts among the creatures in play but not in `spawnlananYaratikSayisi`.
  ++yaratikSayisi;
  --birikenSandikSpawni;
  VurabilenlereUygula(oyuncuKontrolculeri, !bossSavasi && oyunModu != 2,
                      [o](KarakterKontrolcu& k) { k.vurulabilecekler.push_back(o); });
}

// ---------------------------------------------------------------------------------------------
// Deaths and summons

void OyunYonetimi::YaratikOldu(plat::Object* olenYaratik, plat::Object* olduren, bool spawned) {
  // In the tutorial the whole notice is ignored: the counters, the lists and the killer's call.
  if (ogretici) return;
  // `spawned` marks a creature that came in through `SpawnerSpawnladi`. That method does not raise
  // `yaratikSayisi`, so its death must not lower it.
  if (!spawned) {
    --yaratikSayisi;
    // Each tier above 1 lowers the expected number by 4: from 20, tier 3 gives 20 - 12 + 4 = 12.
    // It is worked out from the original each time, so repeated deaths do not add up.
    beklenenYaratikSayisi = beklenenYaratikSayisiOrj - 4 * spawnTieri + 4;
    ++sayilanOlumSayisi;
  } else {
    ++cagrilanOlumSayisi;
  }
  Cikar(aktifYaratiklar, olenYaratik);
  VurabilenlereUygula(oyuncuKontrolculeri, !bossSavasi && oyunModu != 2, [olenYaratik](KarakterKontrolcu& k) {
    Cikar(k.vurulabilecekler, olenYaratik);
    // A fighter aiming at the dead creature loses both the object and its component together, so
    // neither outlives the other.
    if (k.vurulacakRakip == olenYaratik) {
      k.vurulacakRakip = nullptr;
      k.vurulacakRakipAI = nullptr;
    }
  });
  // The killer hears of it after the lists are cleaned, so it can no longer find the dead creature
  // there. A missing killer, or one that is not a fighter, is passed over.
  if (!Yok(olduren))
    if (auto* k = olduren->GetComponent<KarakterKontrolcu>()) k->YZYaratikOldurdun();

  // The night's count, the day after the last of the wave and the moon bar.
  if (oyunModu == 2 && !spawned) GeceYaratigiOldu();
}

// Adds to the lists only: placing and switching on are not done here, and the spawn counters stay
// as they are.
void OyunYonetimi::SpawnerSpawnladi(plat::Object* spawnlanan) {
  if (Yok(spawnlanan)) return;
  aktifYaratiklar.push_back(spawnlanan);
  VurabilenlereUygula(oyuncuKontrolculeri, !bossSavasi && oyunModu != 2,
                      [spawnlanan](KarakterKontrolcu& k) { k.vurulabilecekler.push_back(spawnlanan); });
}

// ---------------------------------------------------------------------------------------------
// Creatures sent to the player

plat::Routine OyunYonetimi::OyuncuyaYaratikGonderPeriyodu() {
  co_await plat::WaitForSeconds(2.f);
  // Checked once a round, so the routine ends at the first wake-up after the match is over or the
  // player's fighter is dead. A missing `oyuncuKarakter` only skips the round.
  while (!oyunBitti && !(oyuncuKarakterScript && oyuncuKarakterScript->olu)) {
    if (oyuncuKarakter) {
      const plat::Vector3 H = oyuncuKarakter->transform().position();
      YaratikAI* secilen = nullptr;
      float enYakin = 1000.f;
      for (plat::Object* c : aktifYaratiklar) {
        // Destroyed entries are skipped, not erased, because erasing would break this range loop.
        if (Yok(c) || !c->activeInHierarchy()) continue;
        YaratikAI* y = YaratikBilesen(c);
        if (!y || y->olu || y->mod != "Gezinme" || y->YaratikNo == kSandikTuru || y->sandik || y->bossNum > 0 ||
            y->bossKarakter || y->oyuncuyaYonlendirildi)
          continue;
        const float d = glm::distance(c->transform().position(), H);
        // Only creatures nearer than 1000 qualify, and at equal distance the earlier one in the
        // list wins.
        if (d < enYakin) {
          enYakin = d;
          secilen = y;
        }
      }
      if (secilen) {
        // The creature gets the place where the player stands now; the point does not follow the
        // player. The flag keeps later rounds from choosing it again.
        secilen->baslangicNoktasi = H;
        secilen->oyuncuyaYonlendirildi = true;
        ++oyuncuyaGonderilenSayisi;
      }
    }
    co_await plat::WaitForSeconds(8.f);
  }
}

}  // namespace game
