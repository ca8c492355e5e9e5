// Pending: the least of the chest request and the bag check that the quest claims need, until the
// chest and inventory windows bring theirs.
#include <string>
#include <vector>

#include "game/menu/ArayuzYonetim.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

std::vector<std::string> Parcalar(const std::string& metin, char ayrac) {
  std::vector<std::string> out;
  std::size_t bas = 0;
  for (std::size_t i = metin.find(ayrac); i != std::string::npos; i = metin.find(ayrac, bas)) {
    out.push_back(metin.substr(bas, i - bas));
    bas = i + 1;
  }
  out.push_back(metin.substr(bas));
  return out;
}

}  // namespace

// A free chest, or one paid for: the source is remembered, the chest counts for the quests and
// the windows make way. The drawing of the item comes with the chest window.
void ArayuzYonetim::DukkanSandikTiklandi(const std::string& sandikKaynak) {
  if (!EnvanterdeBosYerVarMi()) {
    EnvanterDoluBilgisiGoster();
    return;
  }
  const std::vector<std::string> p = Parcalar(sandikKaynak, ':');
  if (p.size() < 2 || p[0].size() != 1 || p[0][0] < '0' || p[0][0] > '2') return;
  const int k = p[0][0] - '0';
  sandigaSonYonlendiren = p[1];
  GorevlerePuanEkle(8, 1, 0);
  GorevMetinleriniPrefeYaz();
  GorevAlramlariniGuncelle();
  satinAlinanSandikNo = k;
  if (gorevlerPencereGO) gorevlerPencereGO->SetActive(false);
}

// The info box says the bag is full.
void ArayuzYonetim::EnvanterDoluBilgisiGoster() {
  plat::Object* kutu = BaskasindaBulIceren(canvasGO, "EnvanterInfoKutusu");
  if (!kutu) return;
  if (plat::Object* m = BaskasindaBulIceren(kutu, "EnvanterInfoMetin"))
    if (auto* t = m->GetComponent<plat::Text>()) t->SetText(Ifade(1171) + "\n" + Ifade(1170));
  kutu->SetActive(true);
}

// Some bag entry of the inventory text is empty (-1), or the bag has more slots than the text
// lists.
bool ArayuzYonetim::EnvanterdeBosYerVarMi() const {
  std::string metin = envanterStringi;
  if (metin.size() <= 1) metin = "-1:-1:-1:-1:-1:-1:0:-1:0:-1:-1:-1:-1:-1:-1:-1:-1:-1:26";
  const std::vector<std::string> p = Parcalar(metin, ':');
  for (std::size_t i = kGiyilmisSlotSayisi; i < p.size(); ++i)
    if (p[i] == "-1") return true;
  plat::Object* canta = BaskasindaBulIceren(canvasGO, "CantaSlotlari");
  const std::size_t cantaSlotu = canta ? canta->children().size() : 0;
  return p.size() < kGiyilmisSlotSayisi + cantaSlotu;
}

}  // namespace game
