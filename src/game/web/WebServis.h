#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Http.h"
#include "platform/routine/Routine.h"

// The game's side of its web service: where the endpoints are, how a form goes out, and how a
// reply is judged. Every post is owned by the routine that makes it: the routine keeps the
// handle as a local until the reply is in, so a routine that ends with its scene takes its
// request with it and a late reply is never looked at.
namespace game::web {

// Endpoint paths, each appended to ArayuzYonetim::webHost.
inline constexpr std::string_view kEylemYolu = "/eylemal.php";
inline constexpr std::string_view kArayuzGirisYolu = "/kullaniciarayuzgiris.php";
inline constexpr std::string_view kSistemBilgisiYolu = "/sistembilgisial.php";
inline constexpr std::string_view kNickYolu = "/nickal.php";
inline constexpr std::string_view kKaraTahtaYolu = "/karatahtaverileri.php";
inline constexpr std::string_view kToplistYolu = "/toplistverileri.php";
inline constexpr std::string_view kSunucuSaatiYolu = "/sunucusaati.php";
inline constexpr std::string_view kKupaYolu = "/kupaal.php";
inline constexpr std::string_view kAyarlarYolu = "/ayarlar.php";

// Error markers some replies carry in place of their data.
inline constexpr std::string_view kListeHataIsareti = "HAATAA";  // board and rankings
inline constexpr std::string_view kSaatHataIsareti = "Hata";     // server clock

// The service's address from the configured base ("http://host:port", any trailing '/'
// dropped) followed by the game's path word. An empty base stays without a scheme, so every
// post to it fails at once without touching the network.
std::string WebHostOlustur(std::string_view temelAdres);

// ArayuzYonetim::webHost followed by the endpoint's path.
std::string Adres(std::string_view yol);

// Posts the fields, in this order, as a URL-encoded form; no fields: an empty body. Never
// null; without a usable address the post is already done, as a failure.
plat::HttpHandle FormGonder(std::string_view yol, const std::vector<plat::HttpField>& alanlar);

// co_await YanitBekle(istek): resumes on the first frame the post is done. Holds only the raw
// pointer; the caller keeps the handle alive.
inline auto YanitBekle(const plat::HttpHandle& istek) {
  return plat::WaitUntil{[r = istek.get()] { return !r || r->Done(); }};
}

// The field every form with fields begins with.
plat::HttpField CihazAlani();

// ---- Forms of the endpoints other components reach ----
plat::HttpHandle EylemFormuGonder(std::string_view eylem);
plat::HttpHandle KupaFormuGonder(std::string_view veri);
plat::HttpHandle KaraTahtaIste();
// The rankings of one list (0 daily, 1 weekly, 2 monthly) for the player's nickname.
plat::HttpHandle SiralamaIste(int topListTuru);
plat::HttpHandle SunucuSaatiIste();

// ---- Judging replies ----
// Completed, with a status below 400.
bool Basarili(const plat::HttpRequest& istek);

// The message board's new text: every ';'-separated part but the last, each followed by "\n".
// Nothing (keep the board) for a reply with the error marker, or an empty one.
std::optional<std::string> KaraTahtaMetniCoz(std::string_view yanit);
std::optional<std::string> KaraTahtaMetni(const plat::HttpRequest& istek);

// The server's clock in whole seconds. Nothing for the error marker and for anything that is
// not a plain non-negative decimal number (surrounding blanks and line ends allowed) small
// enough that a week can still be added to it.
std::optional<int64_t> SunucuSaatiCoz(std::string_view yanit);
std::optional<int64_t> SunucuSaati(const plat::HttpRequest& istek);

// The rankings reply text as it came, for a successful non-empty reply without the error marker.
std::optional<std::string> SiralamaYanitiCoz(std::string_view yanit);
std::optional<std::string> SiralamaYaniti(const plat::HttpRequest& istek);

}  // namespace game::web
