/*
 * Feeds the behaviour tests random numbers from a queue and lets them press a key or look at the
 * screen at a chosen moment. SetUp installs host and random source after the base set-up; TearDown
 * drops the source first, since its lambda holds this fixture's pointer.
 */
#include "behaviour_fixture.h"

#include <filesystem>

#include "enclosure/pictures.h"
#include "platform/host.h"
#include "setup/shared_state.h"
#include "support/start_scene.h"

void HookedHost::PollFor(InputKind kind) {
  // The count rises before the comparison, so it is at least 1 and a key_at_read of 0 never
  // matches.
  if (kind == InputKind::kKey && ++key_reads == key_at_read) PushKey('q');
  ScriptedHost::PollFor(kind);
}

void HookedHost::Sleep(long milliseconds) {
  if (on_sleep) on_sleep();
  ScriptedHost::Sleep(milliseconds);
}

void BehaviourTest::SetUp() {
  HostTest::SetUp();
  InstallHost(&host);
  SetRandomSource([this] { return NextRandom(); });
}

void BehaviourTest::TearDown() {
  SetRandomSource(nullptr);
  HostTest::TearDown();
}

void BehaviourTest::Draws(std::initializer_list<float> values) {
  randoms_.insert(randoms_.end(), values.begin(), values.end());
}

float BehaviourTest::NextRandom() {
  ++draws;
  if (randoms_.empty()) {
    ADD_FAILURE() << "random number " << draws << " was not scripted";
    throw RandomExhausted{};
  }
  const float r = randoms_.front();
  randoms_.pop_front();
  return r;
}

void BehaviourTest::BuildEnclosure(int16_t station) {
  CopyDataFiles();
  DrawStartScene(station);
  ShowAnimal(Dir, X, Y);
}

bool BehaviourTest::MemoryExists() const {
  return std::filesystem::exists(std::filesystem::path(folder) / kMemory);
}
