/*
 * Drives GameModeController through recording modes and checks which hooks a switch calls and in
 * which order. Modes builds one controller with a list of modes, and each mode appends to one
 * shared journal that the tests compare with the expected lines. Registration runs while Modes is
 * being constructed and its lines are dropped, so a test sees just what its own GoTo calls cause.
 * Further tests cover duplicates, lookup by type and listeners that end with their mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/modes/GameModeController.h"
#include "engine/core/World.h"

namespace {

using Tavrel::Base::GameMode;
using Tavrel::Base::GameModeController;

using Journal = std::shared_ptr<std::vector<std::string>>;

class RecordingMode : public GameMode {
  public:
    Journal journal;
    std::string label;
    engine::Ref<GameMode> other;  // whose state OnExit reports
    int fired = 0;

    void OnEnter() override {
        GameMode::OnEnter();
        journal->push_back(label + ".OnEnter");
    }
    // The other mode's state is read before the base exit runs, so the note tells what the
    // controller had done by the time it called this hook. In a switch from A to B it reads "
    // other active", which shows that B was entered first.
    void OnExit() override {
        std::string note;
        if (GameMode* o = other.Get())
            note = o->gameObject().activeSelf() ? " other active" : "";
        GameMode::OnExit();
        journal->push_back(label + ".OnExit" + note);
    }
    void OnReset() override { journal->push_back(label + ".OnReset"); }

    // The key pairs this mode with the event, so a second call with the same event adds nothing
    // even though it passes a new handler object.
    void Listen(engine::Event<>& event) {
        AddUniqueAutoEventListener({this, &event}, engine::Handler<>(this, &RecordingMode::Fire));
    }
    void Fire() { ++fired; }
};

class ModeA : public RecordingMode {};
class ModeB : public RecordingMode {};
class ModeC : public RecordingMode {};

class Modes {
  public:
    explicit Modes(engine::World& world, const std::vector<std::string>& kinds) {
        engine::Object* host = world.CreateObject("Controller");
        // The host stays inactive while the list is filled, because the controller registers its
        // modes when the host is switched on.
        host->SetActive(false);
        controller = host->AddComponent<GameModeController>();
        for (const auto& kind : kinds) {
            engine::Object* o = world.CreateObject("Mode" + kind);
            RecordingMode* mode = nullptr;
            // Only the first letter picks the class, so "A" and "A2" are two ModeA objects and
            // count as a duplicate. A kind must start with A, B or C, or mode stays null when it
            // is dereferenced below.
            if (kind[0] == 'A')
                mode = o->AddComponent<ModeA>();
            if (kind[0] == 'B')
                mode = o->AddComponent<ModeB>();
            if (kind[0] == 'C')
                mode = o->AddComponent<ModeC>();
            mode->journal = journal;
            mode->label = kind;
            modes.push_back(mode);
            controller->gameModeList.emplace_back(mode);
        }
        for (std::size_t i = 0; i < modes.size(); ++i) {
            // Links the modes in a ring: with two modes each watches the other, and a single mode
            // watches itself.
            modes[i]->other = engine::Ref<GameMode>(modes[(i + 1) % modes.size()]);
        }
        // Journal and label must be set by now, since registration calls OnExit on the modes. The
        // journal is cleared afterwards to drop those lines.
        host->SetActive(true);
        journal->clear();
    }
    GameModeController* controller = nullptr;
    std::vector<RecordingMode*> modes;
    Journal journal = std::make_shared<std::vector<std::string>>();
};

struct GoToCase {
    const char* name;
    std::vector<std::string> modes;
    std::vector<char> steps;  // GoTo of A, B or C in order
    std::vector<std::string> expected;
    const char* current;
};

class GoToTable : public ::testing::TestWithParam<GoToCase> {};

TEST_P(GoToTable, CallsExactlyTheHooksOfTheSwitch) {
    engine::World world;
    const GoToCase& c = GetParam();
    Modes m(world, c.modes);
    for (char step : c.steps) {
        if (step == 'A')
            m.controller->GoTo<ModeA>();
        if (step == 'B')
            m.controller->GoTo<ModeB>();
        if (step == 'C')
            m.controller->GoTo<ModeC>();
    }
    EXPECT_EQ(*m.journal, c.expected);
    GameMode* current = m.controller->currentGameMode();
    EXPECT_EQ(current ? static_cast<RecordingMode*>(current)->label : std::string("none"),
              c.current);
}

// In the last row A2 ends the registration before B is reached. GoTo<ModeB> therefore finds
// nothing and GoTo<ModeA> enters the first A, so a single line is expected.
INSTANTIATE_TEST_SUITE_P(
    GameModeController, GoToTable,
    ::testing::Values(
        GoToCase{"FirstEntryOnlyEnters", {"A", "B"}, {'A'}, {"A.OnEnter"}, "A"},
        GoToCase{"ReEntryOnlyResets", {"A", "B"}, {'A', 'A'}, {"A.OnEnter", "A.OnReset"}, "A"},
        GoToCase{"UnregisteredTypeCallsNothing", {"A", "B"}, {'A', 'C'}, {"A.OnEnter"}, "A"},
        GoToCase{"NewModeEntersBeforeTheOldExits",
                 {"A", "B"},
                 {'A', 'B'},
                 {"A.OnEnter", "B.OnEnter", "A.OnExit other active"},
                 "B"},
        GoToCase{"DuplicateRegistrationStopsAtTheDuplicate",
                 {"A", "A2", "B"},
                 {'B', 'A'},
                 {"A.OnEnter"},
                 "A"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GameModeController, RegistrationLeavesEveryModeExited) {
    engine::World world;
    Modes m(world, {"A", "B"});
    for (RecordingMode* mode : m.modes) {
        EXPECT_FALSE(mode->gameObject().activeSelf());
        EXPECT_FALSE(mode->enabled());
    }
    EXPECT_EQ(m.controller->currentGameMode(), nullptr);
}

TEST(GameModeController, ModesAfterADuplicateAreNeitherRegisteredNorInitialised) {
    engine::World world;
    Modes m(world, {"A", "A2", "B"});
    EXPECT_FALSE(m.modes[0]->gameObject().activeSelf());
    EXPECT_TRUE(m.modes[2]->gameObject().activeSelf()) << "B never got its OnExit";
    EXPECT_EQ(m.controller->GetGameMode<ModeB>(), nullptr);
}

// A registered mode is found under its own class only, so asking for GameMode finds nothing, while
// the current mode is also accepted through a pointer to its base.
TEST(GameModeController, LookupIsByExactTypeWhileTheCurrentModeMatchesItsBases) {
    engine::World world;
    engine::LogCapture log;
    Modes m(world, {"A"});
    m.controller->GoTo<ModeA>();
    EXPECT_EQ(m.controller->GetGameMode<ModeA>(), m.modes[0]);
    EXPECT_EQ(m.controller->GetGameMode<GameMode>(), nullptr);
    GameMode* asBase = nullptr;
    EXPECT_TRUE(m.controller->TryGetCurrentGameMode(asBase));
    ModeB* asB = nullptr;
    EXPECT_FALSE(m.controller->TryGetCurrentGameMode(asB));
    EXPECT_EQ(asB, nullptr);
}

TEST(GameMode, UniqueAutoListenerSubscribesOnceAndGoesWithTheMode) {
    engine::World world;
    Modes m(world, {"A", "B"});
    engine::Event<> event;
    m.controller->GoTo<ModeA>();
    auto* a = m.modes[0];
    a->Listen(event);
    a->Listen(event);  // a freshly made handler for the same object and method
    event.Invoke();
    EXPECT_EQ(a->fired, 1);

    m.controller->GoTo<ModeB>();
    event.Invoke();
    EXPECT_EQ(a->fired, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
