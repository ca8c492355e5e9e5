/*
 * Lets animation events drive the chicken: the end of an idle may set one of two animator bools,
 * and the matching end event clears it again. Clucks rotate through a list of sources.
 */
#include "game/menu/TabukArayuz.h"

#include "game/menu/ArayuzYonetim.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace game {

void TabukArayuz::Start() {
  animKontrol = GetComponent<plat::Animator>();
  if (plat::Scene* s = scene())
    if (plat::Object* o = s->Find("ArayuzYonetim")) arayuzScript = o->GetComponent<ArayuzYonetim>();
}

void TabukArayuz::IdleBitti() {
  // 0 to 9 sets KafaCevir, 10 to 19 sets Ye, and higher values leave both bools alone.
  const int r = plat::Random::Range(0, 100);
  if (!animKontrol) return;
  if (r < 10)
    animKontrol->SetBool("KafaCevir", true);
  else if (r < 20)
    animKontrol->SetBool("Ye", true);
}

void TabukArayuz::YemeBitti() {
  if (animKontrol) animKontrol->SetBool("Ye", false);
}

void TabukArayuz::KafaCevirmeBitti() {
  if (animKontrol) animKontrol->SetBool("KafaCevir", false);
}

void TabukArayuz::Gidakla() {
  // A chicken without clucks stays silent.
  if (!arayuzScript || !arayuzScript->efektAcik || gidaklamalar.empty()) return;
  ++gidakSesSira;
  // With three sources, starting from 0, the order is 1, 2, 0. A null entry uses up its turn in
  // silence.
  if (gidakSesSira < 0 || static_cast<std::size_t>(gidakSesSira) >= gidaklamalar.size()) gidakSesSira = 0;
  if (plat::AudioSource* s = gidaklamalar[static_cast<std::size_t>(gidakSesSira)]) s->Play();
}

}  // namespace game
