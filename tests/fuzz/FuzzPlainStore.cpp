// The plain store's file as found on disk: whatever prefs.dat holds, Open loads it or keeps it
// aside, and a store that opened writes itself back and opens again to the same entries.
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlainStore.h"
#include "platform/prefs/PrefsDetail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    plat::SetLogSink([](plat::LogLevel, std::string_view, void*) {}, nullptr);
    return true;
  }();
  (void)quiet;
  const auto dir = fuzz::ScratchDir();
  fuzz::EmptyDir(dir);
  std::string error;
  if (!plat::prefs_detail::WriteFileSynced(dir / "prefs.dat", fuzz::Bytes(data, size), error)) std::abort();
  plat::PlainStore store;
  if (!store.Open(dir, &error)) return 0;
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& k : store.Keys()) seen.emplace_back(k, store.GetString(k, "\x7f") + "|" +
                                                          std::to_string(store.GetInt(k, -1)) + "|" +
                                                          std::to_string(store.GetFloat(k, -1.f)));
  store.SetString("fuzz", "x");
  store.DeleteKey("fuzz");
  store.SetInt("fuzz-touch", 1);
  store.DeleteKey("fuzz-touch");
  if (!store.Flush(&error)) std::abort();
  plat::PlainStore again;
  if (!again.Open(dir, &error)) std::abort();
  std::vector<std::pair<std::string, std::string>> reread;
  for (const auto& k : again.Keys()) reread.emplace_back(k, again.GetString(k, "\x7f") + "|" +
                                                            std::to_string(again.GetInt(k, -1)) + "|" +
                                                            std::to_string(again.GetFloat(k, -1.f)));
  if (seen != reread) std::abort();
  return 0;
}
