#pragma once

namespace plat {
class ReportValue;
}

namespace game {

class OyunYonetimi;

// The run report's "match" and "fighters" sections, filled from the match controller while its
// scene runs and kept as they stood when the scene goes.
void MacRaporunuKur(OyunYonetimi& oyun);
void MacRaporunuSakla(OyunYonetimi& oyun);

// The tutorial's walk ("tutorialWalk", on the tutorial scene) and the upper floors of the
// scene's two-storey houses ("houses") added to the "match" section `v`.
void OgreticiVeEvRaporu(const OyunYonetimi& oyun, plat::ReportValue& v);

}  // namespace game
