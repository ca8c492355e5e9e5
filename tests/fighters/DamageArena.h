#pragma once
// The grenade and damage arena (tests/fighters/hasar_arena.json) with the real fighter template,
// the real engine, Bullet and the preference stores: the four fighters are handed the camera and
// the canvas as the match hands them, set up in mode 1 with 100 health, and carry the grenade row
// of the weapon table. The phrase table is the shipped one.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/creatures/KopekOyun.h"
#include "game/creatures/YaratikAI.h"
#include "game/data/IfadeTablosu.h"
#include "game/fighters/ElBombasi.h"
#include "game/fighters/KameraKontrolcu.h"
#include "game/fighters/KarakterKontrolcu.h"
#include "match/MatchFixture.h"
#include "platform/anim/Animator.h"
#include "platform/data/Assets.h"
#include "platform/render/Camera.h"

namespace fighter_test {

using game::ElBombasi;
using game::KarakterKontrolcu;

class DamageArena : public match_test::MatchFixture {
 protected:
  static constexpr const char* kIsimler[4] = {"OyuncuKarakter", "DusmanKarakter1", "DusmanKarakter2",
                                              "DusmanKarakter3"};

  // The grenade's row of the weapon table.
  static void BombaSatiri(game::Silah& s) {
    s.isim = "SM_Wep_Grenade_01";
    s.hasar = 30.f;
    s.menzil = 11.f;
    s.mermiItmeKatsayisi = 3.f;
    s.dondurmaSansiKatsayisi = 1.f;
    s.zehirMiktariKatsayisi = 1.f;
  }

  static void IfadeleriYukle() {
    auto tablo = std::make_shared<game::IfadeTablosu>(game::IfadeTablosu::kSatirSayisi, 2);
    auto metin = plat::ReadAssetText("data/phrases.tsv");
    ASSERT_TRUE(metin.has_value());
    for (auto& s : game::IfadeDosyasiniCoz(*metin, nullptr)) {
      tablo->Yaz(s.satir, game::IfadeTablosu::kTurkce, s.turkce);
      tablo->Yaz(s.satir, game::IfadeTablosu::kIngilizce, s.ingilizce);
    }
    game::ArayuzYonetim::ifadeler = tablo;
  }

  // Loads the arena (or another of this folder), sets the fighters up and runs their first frame;
  // `kurulumdanOnce` writes a fighter's hand-over fields before its set-up, as the match does.
  void Yukle(uint64_t seed, int mod, const std::function<void(KarakterKontrolcu&)>& kurulumdanOnce) {
    Yukle(seed, mod, "hasar_arena.json", kurulumdanOnce);
  }
  void Yukle(uint64_t seed = 1, int mod = 1, const char* dosya = "hasar_arena.json",
             const std::function<void(KarakterKontrolcu&)>& kurulumdanOnce = {}) {
    plat::Random::Seed(seed);
    game::ArayuzYonetim::oyunModu = mod;
    IfadeleriYukle();
    std::ifstream in(std::string(ADA_TEST_SOURCE_DIR) + "/tests/fighters/" + dosya);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string metin = ss.str();
    LoadScene("DamageArena", [metin](plat::Scene& s) {
      std::string hata;
      EXPECT_TRUE(plat::LoadSceneFromJson(metin, s, &hata)) << hata;
    });
    auto* kamera = scene().Find("Main Camera")->GetComponent<game::KameraKontrolcu>();
    for (int i = 0; i < 4; ++i) {
      auto* k = scene().Find(kIsimler[i])->GetComponent<KarakterKontrolcu>();
      k->kameraGO = kamera->object();
      k->kameraKomponent = kamera->GetComponent<plat::Camera>();
      k->kameraKontrolcu = kamera;
      k->canvasGO = scene().Find("Canvas");
      k->oyunModu = mod;
      k->maxSaglik = 100.f;
      if (kurulumdanOnce) kurulumdanOnce(*k);
      k->BaslangicAyarlari();
      k->maximumHiz = 6.f;
      k->yurumeHizKatsayisi = k->orijinalYurumeHizKatsayisi = 1.f;
      // The rivals stand where the arena puts them: their move decisions are held back.
      k->hareketKarariBeklet = rivallerKararVerir ? false : k->yapayZeka;
      BombaSatiri(k->silah[3]);
      savascilar[i] = k;
    }
    oyuncu = savascilar[0];
    yaratik = scene().Find("Yaratik")->GetComponent<game::YaratikAI>();
    kopek = scene().Find("Kopek")->GetComponent<game::KopekOyun>();
    Frames(1);
  }

  // The player holds the grenade, with `sayi` of them, aimed at `hedef` (a fighter).
  void BombaEleAl(KarakterKontrolcu* k, int sayi, KarakterKontrolcu* hedef) {
    k->seciliSilahNo = 3;
    k->seciliSilah = "SM_Wep_Grenade_01";
    k->elbombasiSayisi = sayi;
    k->aktifSilahMenzil = 11.f;
    k->slotlardakiSilahlar[0] = "SM_Wep_Grenade_01";
    k->bosSlotSayisi = 1;
    if (hedef) {
      k->vurulacakRakip = hedef->object();
      k->vurulacakOlanBirOyuncu = true;
      k->vurulacakOyuncuAI = hedef;
    }
  }

  // A grenade of `k`'s pool made ready by hand: at `konum`, 30 at the centre, 7 m blast.
  ElBombasi* HazirBomba(KarakterKontrolcu* k, const plat::Vector3& konum) {
    plat::Object* o = k->HavuzdanBombaAl();
    auto* b = o->GetComponent<ElBombasi>();
    o->transform().SetPosition(konum);
    b->bombayiAtan = k->object();
    b->bombaHasar = 30.f;
    b->etkiYaricapi = 7.f;
    b->menzil = 100.f;
    b->baslangicNoktasi = konum;
    b->yaratiklar = {yaratik->object()};
    o->SetActive(true);
    return b;
  }

  // Runs frames until the grenade has exploded (at most `enFazla` seconds); the game time it took.
  float PatlayanaKadar(ElBombasi* b, float enFazla = 3.f) {
    const float bas = plat::Time::time;
    for (int i = 0; i < static_cast<int>(enFazla * 30.f) && b->object()->activeSelf(); ++i) Frames(1);
    return plat::Time::time - bas;
  }

  // Set by a fixture whose rivals decide their moves.
  bool rivallerKararVerir = false;
  std::array<KarakterKontrolcu*, 4> savascilar{};
  KarakterKontrolcu* oyuncu = nullptr;
  game::YaratikAI* yaratik = nullptr;
  game::KopekOyun* kopek = nullptr;
};

}  // namespace fighter_test
