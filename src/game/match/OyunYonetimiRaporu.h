#pragma once

namespace plat {
class ReportValue;
}

namespace game {

class OyunYonetimi;

// The end screens' part of the "match" section (OyunYonetimiBitis.cpp).
void BitisEkraniRaporuYaz(const OyunYonetimi& oyun, plat::ReportValue& bolum);

// The run report's "match" and "fighters" sections, filled from the match controller while its
// scene runs and kept as they stood when the scene goes.
void MacRaporunuKur(OyunYonetimi& oyun);
void MacRaporunuSakla(OyunYonetimi& oyun);
// Keeps the pools as they stand when play begins (after the first spawns) for "poolsAtStart".
void MacHavuzlariniKaydet(const OyunYonetimi& oyun);

// The tutorial's walk ("tutorialWalk", on the tutorial scene) and the upper floors of the
// scene's two-storey houses ("houses") added to the "match" section `v`.
void OgreticiVeEvRaporu(const OyunYonetimi& oyun, plat::ReportValue& v);

}  // namespace game
