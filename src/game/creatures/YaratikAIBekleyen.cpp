// Operations of the creature that its perception, damage, attack and death code fill in. Until
// then each does the least the behaviour loop needs: the routines end at once (tests and the
// match write what they would), a death only marks the creature dead and tells the match, a firing spot is the
// target's place, boss 2's bomb only sits where it was readied, a hit takes its amount off the
// health (a creature at 0 dies) and a fighter's death changes nothing.
#include "game/creatures/YaratikAI.h"
#include "game/match/OyunYonetimi.h"
#include "platform/core/Object.h"

namespace game {

void YaratikAI::Olum(plat::Object* olduren) {
  (void)olduren;
  olu = true;
  mod = "Olu";
  // The match counts the death of a pooled or summoned creature (a boss reports elsewhere).
  if (oyunYonetimiScript && !ogreticiYaratik && bossNum <= 0) oyunYonetimiScript->YaratikOldu(object(), olduren, spawned);
}

plat::Vector3 YaratikAI::AtesEtmePozisyonuBul(int denemeSayisi) {
  (void)denemeSayisi;
  return dikkatEdilecek ? dikkatEdilecek->transform().position() : Konum();
}

void YaratikAI::BossBombasiniBuyut(plat::Object* bomba, const plat::Vector3& yer) {
  (void)bomba;
  (void)yer;
}

void YaratikAI::mermiYe(float hasarMiktari, plat::Object* mermiyiAtan, const plat::Vector3&, float, float, float,
                        float, float, const std::string&) {
  if (olu) return;
  saglik -= hasarMiktari;
  if (saglik <= 0.f) Olum(mermiyiAtan);
}

void YaratikAI::BiriOldu(plat::Object*) {}

plat::Routine YaratikAI::OyuncuYakindaKontrol() { co_return; }
plat::Routine YaratikAI::rakibiGormeKontrol() { co_return; }
plat::Routine YaratikAI::SaldiriKontrol() { co_return; }
plat::Routine YaratikAI::SurekliSaldiriHaberi() { co_return; }
plat::Routine YaratikAI::DikkatEdilecekleriGuncelleNumerator() { co_return; }
plat::Routine YaratikAI::randomGezin() { co_return; }
plat::Routine YaratikAI::SapmaRandomuDegistir() { co_return; }
plat::Routine YaratikAI::YaklasmaRandomuDegistir() { co_return; }
plat::Routine YaratikAI::TepeBariGorunmeKontrol() { co_return; }
plat::Routine YaratikAI::GoktenIndirciCatiKontrol() { co_return; }

}  // namespace game
