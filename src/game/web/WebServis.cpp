/*
 * Builds the addresses and forms of the game's web requests and turns replies into optional
 * values. The form functions all go through FormGonder, which reads ArayuzYonetim::webHost at the
 * moment of the post, so that field has to be set beforehand. On the way back, a function that
 * takes a request first asks Basarili and then hands the body to its Coz partner, which works on
 * plain text alone.
 */
#include "game/web/WebServis.h"

#include <charconv>
#include <limits>

#include "game/menu/ArayuzYonetim.h"
#include "platform/device/DeviceInfo.h"

namespace game::web {

namespace {

// The quests add up to a week to the clock; a larger number would overflow there.
constexpr int64_t kEnBuyukSunucuSaati = std::numeric_limits<int64_t>::max() - 604800;

bool Bosluk(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string WebHostOlustur(std::string_view temelAdres) {
  while (!temelAdres.empty() && temelAdres.back() == '/') temelAdres.remove_suffix(1);
  std::string adres(temelAdres);
  adres += ArayuzYonetim::kWebYolu;
  return adres;
}

std::string Adres(std::string_view yol) {
  std::string adres = ArayuzYonetim::webHost;
  adres += yol;
  return adres;
}

plat::HttpHandle FormGonder(std::string_view yol, const std::vector<plat::HttpField>& alanlar) {
  return plat::HttpClient::Instance().PostForm(Adres(yol), alanlar);
}

plat::HttpField CihazAlani() { return {"deviceid", plat::DeviceInfo::deviceUniqueIdentifier()}; }

plat::HttpHandle EylemFormuGonder(std::string_view eylem) {
  return FormGonder(kEylemYolu, {CihazAlani(), {"eylem", std::string(eylem)}});
}

plat::HttpHandle KupaFormuGonder(std::string_view veri) {
  return FormGonder(kKupaYolu, {CihazAlani(), {"veri", std::string(veri)}});
}

plat::HttpHandle KaraTahtaIste() { return FormGonder(kKaraTahtaYolu, {CihazAlani()}); }

plat::HttpHandle SiralamaIste(int topListTuru) {
  return FormGonder(kToplistYolu, {CihazAlani(),
                                   {"nick", ArayuzYonetim::oyuncuIsim},
                                   {"toplistturu", std::to_string(topListTuru)}});
}

plat::HttpHandle SunucuSaatiIste() { return FormGonder(kSunucuSaatiYolu, {CihazAlani()}); }

bool Basarili(const plat::HttpRequest& istek) { return istek.Succeeded(); }

std::optional<std::string> KaraTahtaMetniCoz(std::string_view yanit) {
  // An empty reply says nothing: the board keeps what it shows rather than going blank.
  if (yanit.empty() || yanit.find(kListeHataIsareti) != std::string_view::npos) return std::nullopt;
  std::string metin;
  std::size_t bas = 0;
  // Every part that a ';' closes is a line; what follows the last ';' is not shown.
  for (std::size_t ayrac = yanit.find(';'); ayrac != std::string_view::npos; ayrac = yanit.find(';', bas)) {
    // For "a;b;c" the passes append "a" and "b", giving "a\nb\n", and "c" is dropped. A non-empty
    // reply without any ';' gives an empty text, which is still a value and not nullopt.
    metin.append(yanit.substr(bas, ayrac - bas));
    metin += '\n';
    bas = ayrac + 1;
  }
  return metin;
}

std::optional<std::string> KaraTahtaMetni(const plat::HttpRequest& istek) {
  if (!Basarili(istek)) return std::nullopt;
  return KaraTahtaMetniCoz(istek.Result().body);
}

std::optional<int64_t> SunucuSaatiCoz(std::string_view yanit) {
  if (yanit.find(kSaatHataIsareti) != std::string_view::npos) return std::nullopt;
  while (!yanit.empty() && Bosluk(yanit.front())) yanit.remove_prefix(1);
  while (!yanit.empty() && Bosluk(yanit.back())) yanit.remove_suffix(1);
  if (yanit.empty()) return std::nullopt;
  // This also turns away a leading '-', which from_chars would accept for a signed type.
  for (char c : yanit)
    if (c < '0' || c > '9') return std::nullopt;
  int64_t saat = 0;
  auto [son, hata] = std::from_chars(yanit.data(), yanit.data() + yanit.size(), saat);
  // from_chars reports digits that do not fit in 64 bits through hata. The last test narrows the
  // range further: 9223372036854171007 passes and the next number up does not.
  if (hata != std::errc() || son != yanit.data() + yanit.size() || saat > kEnBuyukSunucuSaati)
    return std::nullopt;
  return saat;
}

std::optional<int64_t> SunucuSaati(const plat::HttpRequest& istek) {
  if (!Basarili(istek)) return std::nullopt;
  return SunucuSaatiCoz(istek.Result().body);
}

std::optional<std::string> SiralamaYanitiCoz(std::string_view yanit) {
  if (yanit.empty() || yanit.find(kListeHataIsareti) != std::string_view::npos) return std::nullopt;
  return std::string(yanit);
}

std::optional<std::string> SiralamaYaniti(const plat::HttpRequest& istek) {
  if (!Basarili(istek)) return std::nullopt;
  return SiralamaYanitiCoz(istek.Result().body);
}

}  // namespace game::web
