// The rating window: five stars and a send button, offered once the player has finished a few
// matches; five stars lead on to the store's in-app review. Closing stores the answer, and the
// window is never offered again.
#include <string>

#include "game/NesneYardimcilari.h"
#include "game/menu/ArayuzYonetim.h"
#include "game/web/EylemDegerleri.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Report.h"
#include "platform/device/StoreReview.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace game {

namespace {

constexpr int kYildizSayisi = 5;
constexpr int kRateSesi = 43;

// The colour stays white so that the sprite keeps its own tints; opacity alone sets empty and full
// stars apart. A null star is skipped.
void YildizBoya(plat::Image* y, const std::string& sprite, float opaklik) {
  if (!y) return;
  y->SetSprite(sprite);
  y->color = plat::Vector4(1.f, 1.f, 1.f, opaklik);
}

// About 0.82, since colour channels here run from 0 to 1.
constexpr float kBosYildizOpakligi = 210.f / 255.f;

}  // namespace

// The send button stays hidden until a star is pressed, so nothing can be sent through it before
// RateYildizTiklandi has set verilenRate. The lobby and the gold display hidden here come back in
// RewiewKapat.
void ArayuzYonetim::RatePencereGoster() {
  EfektCalPichSiz(kRateSesi);
  Goster(rateButton, false);
  Goster(ratePencereGO, true);
  for (plat::Image* y : rateYildizImageleri) YildizBoya(y, rateBosYildiz, kBosYildizOpakligi);
  Goster(BaskasindaBulIceren(canvasGO, "Lobby"), false);
  Goster(BaskasindaBulIceren(canvasGO, "Stats_Gold"), false);
}

// yildizNum counts from 0 and the stored rating from 1. Pressing star 2 fills stars 0, 1 and 2,
// empties 3 and 4 and sets verilenRate to 3. All stars are repainted, so a lower second choice
// also clears the higher ones.
void ArayuzYonetim::RateYildizTiklandi(int yildizNum) {
  if (yildizNum < 0 || yildizNum >= kYildizSayisi) return;
  for (std::size_t i = 0; i < rateYildizImageleri.size(); ++i) {
    const bool dolu = static_cast<int>(i) <= yildizNum;
    YildizBoya(rateYildizImageleri[i], dolu ? rateDoluYildiz : rateBosYildiz, dolu ? 1.f : kBosYildizOpakligi);
  }
  verilenRate = yildizNum + 1;
  Goster(rateButton, true);
}

void ArayuzYonetim::RateGonderTiklandi() {
  // The button goes dead at the first press, and a second call from anywhere sends nothing.
  if (auto* b = rewiewEvetButonu ? rewiewEvetButonu->GetComponent<plat::Button>() : nullptr) b->SetEnabled(false);
  if (rateGonderildi) return;
  // Set before any routine starts, so a repeated call already finds it true. Ratings 1 to 4 close
  // the window at once; with 5 it stays open until RewiewIsleri ends.
  rateGonderildi = true;
  StartRoutine(VTyeEylemGonder(eylem::Rate(verilenRate)));
  if (verilenRate > 4) rewiewRutin = StartRoutine(RewiewIsleri());
  else RewiewKapat();
}

// Two awaited steps: a request, then the launch that takes the finished request. Each way out
// calls RewiewKapat, because otherwise the lobby would stay hidden and the rating unsaved. An
// error is logged as -1 when there is no handle to ask.
plat::Routine ArayuzYonetim::RewiewIsleri() {
  plat::LogInfo("rw isleri basla");
  if (!_reviewManager) _reviewManager = std::make_shared<plat::StoreReview>();
  auto istek = _reviewManager->RequestReview();
  co_await plat::WaitFor(istek);
  if (!istek || istek->error() != 0) {
    plat::LogError("rw istek hatasi: " + std::to_string(istek ? istek->error() : -1));
    RewiewKapat();
    co_return;
  }
  auto acilis = _reviewManager->LaunchReview(istek);
  co_await plat::WaitFor(acilis);
  if (!acilis || acilis->error() != 0) {
    plat::LogError("rw acilis hatasi: " + std::to_string(acilis ? acilis->error() : -1));
    RewiewKapat();
    co_return;
  }
  RewiewKapat();
  plat::LogInfo("rw isleri bit");
}

// The counterpart of RatePencereGoster, reached with or without a store review. It is also the
// place where the rating is saved, so a new path that ends the window has to come through here.
void ArayuzYonetim::RewiewKapat() {
  Goster(ratePencereGO, false);
  Goster(BaskasindaBulIceren(canvasGO, "Lobby"), true);
  Goster(BaskasindaBulIceren(canvasGO, "Stats_Gold"), true);
  plat::prefs::Secure().SetInt("VerilenRate", verilenRate);
}

// Takes the menu as a pointer because it may be null: the stored rating and the review calls are
// still reported then, and the fields read from the menu stay empty.
void ArayuzYonetim::RateRaporunaEkle(plat::ReportValue& web, const ArayuzYonetim* menu) {
  using plat::ReportValue;
  ReportValue r = ReportValue::Object();
  auto& sec = plat::prefs::Secure();
  // HasKey is asked first so that a rating never stored shows as empty and not as a number.
  r.Set("stored", sec.HasKey("VerilenRate") ? ReportValue(sec.GetInt("VerilenRate")) : ReportValue());
  r.Set("stars", menu ? ReportValue(menu->verilenRate) : ReportValue());
  r.Set("shown", menu && menu->ratePencereGO ? ReportValue(menu->ratePencereGO->activeSelf()) : ReportValue());
  ReportValue cagrilar = ReportValue::Array();
  for (const plat::StoreReviewCall& c : plat::StoreReview::Calls()) {
    ReportValue v = ReportValue::Object();
    v.Set("kind", c.kind == plat::StoreReviewCall::Kind::Request ? "Request" : "Launch");
    v.Set("error", c.error);
    cagrilar.Push(std::move(v));
  }
  r.Set("review", std::move(cagrilar));
  web.Set("rating", std::move(r));
}

}  // namespace game
