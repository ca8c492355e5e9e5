// The rivals' names and flags: the built-in nickname table, the flag pictures by country code and
// the plain-Latin form of Turkish names.
#include "game/data/FakeNickTablosu.h"
#include "game/data/Metin.h"
#include "game/menu/ArayuzYonetim.h"

namespace game {

void ArayuzYonetim::FakeNickleriAta() {
  const FakeNickTablosu& tablo = FakeNickTablosunuAl();
  fakeNickler = tablo.nickler;
  fakeUlkeler = tablo.ulkeler;
}

void ArayuzYonetim::BayraklariYukle() {
  ulkeBayraklari.clear();
  ulkeBayraklari.reserve(ulkeBayrakIsimleri.size());
  // A code without a picture of its own still gets a stand-in of that name.
  for (const auto& isim : ulkeBayrakIsimleri)
    ulkeBayraklari.push_back(plat::SpriteRegistry::Get().GetOrPlaceholder(isim));
}

Resim ArayuzYonetim::BayrakDondur(const std::string& ulkeKodu) const {
  for (const auto& bayrak : ulkeBayraklari)
    if (bayrak.name() == ulkeKodu) return bayrak;
  // A flag list too short to hold the fallback gives no picture rather than reading past its end.
  if (ulkeBayraklari.size() > static_cast<std::size_t>(kYedekBayrakNo)) return ulkeBayraklari[kYedekBayrakNo];
  return Resim{};
}

std::string ArayuzYonetim::KarakterDonustur(std::string_view donusturulecek) {
  return TurkceHarfleriSadelestir(donusturulecek);
}

}  // namespace game
