/*
 * Lets tests check which callbacks a component received and in what order, by turning each into a
 * line of text in one log that all recorders share. Its fields give tests a plain value and two
 * kinds of reference to visit.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace test {

// A component that writes every callback it gets into a shared log as "<object>.<callback>".
class Recorder : public plat::Component {
  PLAT_COMPONENT(Recorder)
 public:
  // A static local of an inline member function is one object for the whole program, so each test
  // source including this header sees the same log.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  static int Count(const std::string& entry) {
    int n = 0;
    // The comparison adds 1 for an exact match and 0 otherwise; a partial name does not count.
    for (auto& e : Log()) n += e == entry;
    return n;
  }
  int value = 0;
  plat::Object* target = nullptr;
  Recorder* peer = nullptr;
  void Fields(plat::FieldVisitor& f) override {
    f("value", value);
    f("target", target);
    f("peer", peer);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }

 private:
  void Note(const char* what) { Log().push_back(name() + "." + what); }
};

}  // namespace test
