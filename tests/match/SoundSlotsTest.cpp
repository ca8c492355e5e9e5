// The sound audit: every field of a game component that holds a sound source (or a list of
// them), on every object and template the menu and the match scenes load, holds a source whose
// clip is a real sound. A slot may stay empty only where the table below says the game never
// plays it; every slot and its state are printed, so `ctest -R SoundSlots -V` lists them all.
#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "match/MatchFixture.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace match_test {
namespace {

// What one component declares: its sound slots and the flags the table's conditions read.
class SoundSlotVisitor : public plat::NullFieldVisitor {
 public:
  struct Slot {
    std::string field;
    bool list = false;
    std::vector<plat::AudioSource*> sources;  // one entry (maybe null) for a single slot
  };

  explicit SoundSlotVisitor(plat::Object* probe) : probe_(probe), probeSource_(probe->GetComponent<plat::AudioSource>()) {}

  void Visit(const char* name, bool& v) override { bools[name] = v; }
  void Visit(const char* name, int& v) override { ints[name] = v; }
  void VisitComponent(const char* name, plat::ComponentSlot s) override {
    if (!IsSoundSlot(s)) return;
    slots.push_back({name, false, {static_cast<plat::AudioSource*>(s.get(s.slot))}});
  }
  void VisitComponents(const char* name, plat::ComponentListSlot s) override {
    // An empty list tells nothing of its type: ask an element slot of a one-entry list.
    const std::size_t n = s.size(s.list);
    Slot slot{name, true, {}};
    if (n == 0) {
      s.resize(s.list, 1);
      const bool sound = IsSoundSlot(s.at(s.list, 0));
      s.resize(s.list, 0);
      if (sound) slots.push_back(slot);
      return;
    }
    if (!IsSoundSlot(s.at(s.list, 0))) return;
    for (std::size_t i = 0; i < n; ++i) {
      auto e = s.at(s.list, i);
      slot.sources.push_back(static_cast<plat::AudioSource*>(e.get(e.slot)));
    }
    slots.push_back(slot);
  }

  bool Flag(const std::string& n) const {
    auto it = bools.find(n);
    return it != bools.end() && it->second;
  }
  int Int(const std::string& n) const {
    auto it = ints.find(n);
    return it == ints.end() ? 0 : it->second;
  }

  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;
  std::vector<Slot> slots;

 private:
  bool IsSoundSlot(const plat::ComponentSlot& s) const { return s.findOn && s.findOn(probe_) == probeSource_; }
  plat::Object* probe_;
  plat::AudioSource* probeSource_;
};

// Where a slot may stay empty: the component's type, the field and when the game plays it (a
// slot is wanted where `played` holds; without an entry, every slot is wanted).
struct Rule {
  const char* type;
  const char* field;
  std::function<bool(const SoundSlotVisitor&, const plat::Object&)> played;
  const char* why;
};

bool Boss(const SoundSlotVisitor& v, int n) { return v.Flag("bossKarakter") && v.Int("bossNum") == n; }
bool Var(const SoundSlotVisitor& v, const std::string& field) { return v.Flag(field + "Var"); }

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      // Every creature dies aloud; all but the chest notice their prey; what strikes, shoots or
      // summons is heard doing it. Where such a sound also has a flag (its name + "Var"), the
      // flag must be set.
      {"YaratikAI", "olmeSesi", [](auto&, auto&) { return true; }, "every creature dies"},
      {"YaratikAI", "farketmeSesi", [](auto& v, auto&) { return !v.Flag("sandik"); }, "the chest sees no one"},
      {"YaratikAI", "yakinDovusHitSesi",
       [](auto& v, auto&) {
         return !v.Flag("sandik") && !v.Flag("kacici") && !v.Flag("alevli") &&
                (!v.Flag("menzilli") || v.Flag("goktenIndirci"));
       },
       "shooters, flames, the fleeing and the chest strike no blow"},
      {"YaratikAI", "menzilliSaldiriSesi",
       [](auto& v, auto&) { return (v.Flag("menzilli") && !v.Flag("goktenIndirci")) || Boss(v, 1) || Boss(v, 3); },
       "only shooters shoot"},
      {"YaratikAI", "castSesi", [](auto& v, auto&) { return v.Flag("spawner") || v.Flag("goktenIndirci"); },
       "summoners and sky-droppers cast"},
      {"YaratikAI", "castBitisSesi", [](auto& v, auto&) { return v.Flag("spawner"); }, "summoners' minions appear"},
      // Played by events of the attack and death clips of the kinds whose graphs hold them.
      {"YaratikAI", "yigilmaSesi", [](auto& v, auto&) { return Var(v, "yigilmaSesi"); }, "its flag"},
      {"YaratikAI", "sopaSavurmaSesi", [](auto& v, auto&) { return Var(v, "sopaSavurmaSesi"); }, "its flag"},
      {"YaratikAI", "alevLoopSesi", [](auto&, auto&) { return false; }, "found by its child's name at set-up"},
      // The bosses' own attacks.
      {"YaratikAI", "geriCekilmeSesi", [](auto& v, auto&) { return v.Flag("bossKarakter"); }, "bosses retreat"},
      {"YaratikAI", "saglikAlmaSesi", [](auto& v, auto&) { return Boss(v, 1); }, "boss 1 heals"},
      {"YaratikAI", "ucluSaldiriSesi", [](auto& v, auto&) { return Boss(v, 1); }, "boss 1's triple shot"},
      {"YaratikAI", "testereSpawnSesi", [](auto& v, auto&) { return Boss(v, 2); }, "boss 2's saws"},
      {"YaratikAI", "kutukYereSavurmaSesi", [](auto& v, auto&) { return Boss(v, 2); }, "boss 2's log"},
      {"YaratikAI", "yereVurusSesi", [](auto& v, auto&) { return Boss(v, 3) || Boss(v, 4); },
       "bosses 3 and 4 strike the ground"},
      {"YaratikAI", "kusmaSesi", [](auto& v, auto&) { return Boss(v, 4); }, "boss 4's skulls"},
      {"YaratikAI", "kusmaBaslamaSesi", [](auto& v, auto&) { return Boss(v, 4); }, "boss 4's skulls"},
      {"YaratikAI", "ziplamaSesi", [](auto& v, auto&) { return Boss(v, 4); }, "boss 4's jump"},
      {"YaratikAI", "zehirAtmaSesi",
       [](auto& v, auto& o) { return v.Flag("zehirli") && v.Flag("menzilli") && o.name() == "RakipMonsterPlant"; },
       "the poison spitter's attack event"},
      // Filled at set-up: the dog's sounds from its number's container, the skull's bounce from
      // its own source, a grenade's blast from its effect. A template leaves them empty.
      {"KopekOyun", "havlamaSesleri", [](auto&, auto& o) { return !o.isTemplate(); }, "set up from its container"},
      {"KopekOyun", "yakinDovusHitSesi", [](auto&, auto& o) { return !o.isTemplate(); }, "set up from its container"},
      {"KopekOyun", "olmeSesi", [](auto&, auto& o) { return !o.isTemplate(); }, "set up from its container"},
      {"MermiDavranis", "kuruKafaZiplamaSes", [](auto& v, auto& o) { return v.Flag("kurukafa") && !o.isTemplate(); },
       "only the skull bounces"},
      {"ElBombasi", "patlamaEfektSes", [](auto&, auto& o) { return !o.isTemplate(); }, "set up from its effect"},
      // The dog's noticing sound and the wolf's are declared and never played.
      {"KopekOyun", "farketmeSesi", [](auto&, auto&) { return false; }, "declared, never played"},
      {"Kurt", "farketmeSesi", [](auto&, auto&) { return false; }, "no code makes a wolf"},
  };
  return rules;
}

// The menu's and the match's numbered effects ("menu_efekt_N", "mac_efekt_N") belong to their
// lists; another sound that plays one sounds like something else.
bool IsNumberedEffect(const std::string& clip) {
  return clip.rfind("mac_efekt_", 0) == 0 || clip.rfind("menu_efekt_", 0) == 0;
}

// Slots whose sound is one of the numbered effects: the fighters' cheers are the match's.
bool SharesNumberedEffect(const std::string& type, const std::string& field) {
  return type == "KarakterKontrolcu" && (field == "erkekSevinmeSesi" || field == "kadinSevinmeSesi");
}

struct Audit {
  // Each slot once, however many scenes hold it: "object path.Type.field" -> its state.
  std::map<std::string, std::string> slots;
  std::set<std::string> gaps;      // "scene: object.Type.field[i]: what is wrong"
  std::set<std::string> listing;   // every wanted slot's kind with its clips, for the printed audit
  int Count(const std::string& state) const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [&](auto& e) { return e.second == state; }));
  }
};

std::string Path(const plat::Object& o) {
  std::string p = o.name();
  for (auto* q = o.parent(); q; q = q->parent()) p = q->name() + "/" + p;
  return p;
}

// What is wrong with a source the game plays, or "".
std::string Fault(const plat::AudioSource* s) {
  if (!s) return "no source";
  const auto& c = s->clip();
  if (!c) return "a source with no clip";
  if (c->file.empty()) return "clip \"" + c->name + "\" has no file";
  return "";
}

void AuditObject(const std::string& scene, const plat::Object& o, plat::Object* probe, Audit& a) {
  for (auto& c : o.components()) {
    const std::string type = c->TypeName();
    if (auto* s = dynamic_cast<plat::AudioSource*>(c.get())) {
      // A source of its own: what it names must exist even when nothing refers to it.
      if (!s->clip()) a.gaps.insert(scene + ": " + Path(o) + ".AudioSource: no clip");
      continue;
    }
    SoundSlotVisitor v(probe);
    c->Fields(v);
    // The skull takes its bounce from a source on its own object when it is set up.
    if (type == "MermiDavranis" && v.Flag("kurukafa") && !o.GetComponent<plat::AudioSource>())
      a.gaps.insert(scene + ": " + Path(o) + ": a skull with no bounce sound of its own");
    for (auto& slot : v.slots) {
      const Rule* rule = nullptr;
      for (auto& r : Rules())
        if (type == r.type && slot.field == r.field) rule = &r;
      const bool wanted = !rule || rule->played(v, o);
      const std::string key = Path(o) + (o.isTemplate() ? " (template)" : "") + "." + type + "." + slot.field;
      const std::string where = scene + ": " + key;
      std::string& state = a.slots[key];
      if (wanted && v.bools.count(slot.field + "Var") && !Var(v, slot.field)) {
        a.gaps.insert(where + ": silenced, its flag is off");
        state = "empty";
        continue;
      }
      if (slot.list && slot.sources.empty()) {
        if (wanted) a.gaps.insert(where + ": an empty list");
        state = wanted ? "empty" : "silent";
        continue;
      }
      std::string clips;
      bool ok = true;
      for (std::size_t i = 0; i < slot.sources.size(); ++i) {
        std::string f = Fault(slot.sources[i]);
        if (f.empty() && slot.field != "sesKaynaklari" && !SharesNumberedEffect(type, slot.field) &&
            IsNumberedEffect(slot.sources[i]->clip()->name))
          f = "borrows the numbered effect \"" + slot.sources[i]->clip()->name + "\"";
        if (!f.empty()) {
          ok = false;
          if (wanted) a.gaps.insert(where + (slot.list ? "[" + std::to_string(i) + "]" : "") + ": " + f);
        } else {
          clips += (clips.empty() ? "" : " ") + slot.sources[i]->clip()->name;
        }
      }
      if (ok) {
        a.listing.insert(type + "." + slot.field + " = " + clips);
        state = "filled";
      } else {
        state = wanted ? "empty" : "silent";
      }
    }
  }
}

class SoundSlots : public MatchFixture {
 protected:
  // The loaded scene's objects and templates.
  void AuditScene(const std::string& label, Audit& a) {
    plat::Object* probe = scene().CreateTemplate("SesDenetimiProbu");
    probe->AddComponent<plat::AudioSource>();
    scene().ForEachObject([&](const plat::Object& o) { AuditObject(label, o, probe, a); });
    scene().ForEachTemplate([&](const plat::Object& o) {
      if (&o != probe) AuditObject(label, o, probe, a);
    });
  }

  static void Print(const Audit& a) {
    std::cout << "sound slots: " << a.slots.size() << ", filled " << a.Count("filled") << ", silent by the table "
              << a.Count("silent") << ", empty " << a.Count("empty") << "\n";
    for (auto& l : a.listing) std::cout << "  " << l << "\n";
    for (auto& g : a.gaps) std::cout << "  EMPTY " << g << "\n";
  }
};

TEST_F(SoundSlots, EverySoundTheMenuAndTheMatchPlayIsARealClip) {
  Audit a;
  {
    std::string hata;
    ASSERT_TRUE(engine().LoadSceneNow("Arayuz", &hata)) << hata;
    Frames(1);
    AuditScene("Arayuz", a);
  }
  // Each mode sets its fighters, dogs, creatures and boss up differently.
  for (int mode : {0, 1, 2}) {
    if (mode == 2) ArayuzYonetim::bossNum = 4;
    MatchLaunch l = Mode(mode, 2);
    if (mode == 1) l.dogs = std::array<int, 4>{3, 5, 10, 11};
    Launch(l);
    Frames(2);
    AuditScene("Ada mode " + std::to_string(mode), a);
  }
  LaunchTutorial();
  AuditScene("Ogretici", a);

  Print(a);
  EXPECT_GT(a.Count("filled"), 300) << "the audit found the sound slots";
  for (auto& g : a.gaps) ADD_FAILURE() << g;
}

// The creatures' voices through the real audio module: in a seeded PvE match the rivals and
// the creatures meet, and what the audio backend starts holds their cries, blows and deaths.
TEST_F(SoundSlots, CreaturesNoticeStrikeAndDieAloudInAMatch) {
  Launch(Mode(1, 2), 5);
  auto& audio = static_cast<plat::NullAudioBackend&>(plat::GetAudioBackend());
  std::set<std::string> played;
  uint64_t seen = audio.startCount();
  auto heard = [&](const std::string& part) {
    return std::any_of(played.begin(), played.end(), [&](auto& n) { return n.find(part) != std::string::npos; });
  };
  for (int frame = 0; frame < 30 * 180 && !(heard("_farketme") && heard("_olum") && heard("vurus")); ++frame) {
    Frames(1);
    const uint64_t now = audio.startCount();
    for (uint64_t i = 0; i < std::min<uint64_t>(now - seen, plat::NullAudioBackend::kHistory); ++i)
      if (auto* r = audio.RecentStart(static_cast<std::size_t>(i)); r && r->clip) played.insert(r->clip->name);
    seen = now;
  }
  std::string all;
  for (auto& n : played) all += n + " ";
  EXPECT_TRUE(heard("yaratik_") && heard("_farketme")) << "a creature noticed someone aloud: " << all;
  EXPECT_TRUE(heard("yaratik_") && heard("_olum")) << "a creature died aloud: " << all;
  EXPECT_TRUE(heard("yaratik_vurus") || heard("yaratik_isirik") || heard("yaratik_agir_vurus") || heard("yaratik_atis"))
      << "a creature's blow or shot was heard: " << all;
}

}  // namespace
}  // namespace match_test
