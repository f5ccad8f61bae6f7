#!/usr/bin/env python3
"""Made-up include lines, each allowed or refused by tools/check_includes."""
import importlib.machinery
import importlib.util
import pathlib
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[3] / "tools" / "check_includes"


def load_script():
    loader = importlib.machinery.SourceFileLoader("check_includes", str(SCRIPT))
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


check = load_script()

# (file, what it includes, allowed)
CASES = [
    ("engine/core/runtime.cpp", "engine/math/vector3.h", True),
    ("engine/core/runtime.cpp", "engine/physics/rigidbody.h", False),
    ("engine/core/runtime.cpp", "foundation/events/game_events.h", False),
    ("foundation/audio/background_music.cpp", "engine/audio/audio_source.h", True),
    ("foundation/audio/background_music.cpp", "backend/drennic_manager.h", False),
    ("foundation/audio/background_music.cpp", "game/player_info.h", False),
    ("backend/drennic_manager.cpp", "foundation/events/player_events.h", True),
    ("backend/drennic_manager.cpp", "game/player_info.h", False),
    ("game/menus/menu.cpp", "backend/drennic_manager.h", True),
    ("game/menus/menu.cpp", "action/quarn_actor.h", False),
    ("game/menus/menu.cpp", "casino/slots/slot.h", False),
    ("casino/slots/slot.cpp", "game/player_info.h", True),
    ("casino/slots/slot.cpp", "action/quarn_actor.h", False),
    ("casino/slots/slot.cpp", "runner/waypoint.h", False),
    ("action/quarn_actor.cpp", "casino/slots/slot.h", False),
    ("action/quarn_actor.cpp", "runner/waypoint.h", False),
    ("runner/waypoint.cpp", "action/quarn_actor.h", False),
    ("runner/waypoint.cpp", "content/build_list.h", False),
    ("game/menus/menu.cpp", "scripting/core/actions.h", False),
    ("scripting/core/actions.cpp", "engine/core/runtime.h", True),
    ("scripting/core/actions.cpp", "scripting/stats/stat.h", False),
    ("scripting/core/actions.cpp", "scripting/characters/character.h", False),
    ("scripting/core/actions.cpp", "game/player_info.h", False),
    ("scripting/stats/stat.cpp", "scripting/core/actions.h", True),
    ("scripting/stats/stat.cpp", "scripting/inventory/item.h", False),
    ("scripting/inventory/item.cpp", "scripting/stats/stat.h", True),
    ("scripting/inventory/item.cpp", "scripting/characters/character.h", False),
    ("scripting/characters/character.cpp", "scripting/inventory/item.h", True),
    ("scripting/characters/character.cpp", "casino/slots/slot.h", False),
    ("content/scenes/menu.cpp", "scripting/characters/character.h", True),
    ("content/scenes/menu.cpp", "apps/game/main.h", False),
    ("apps/game/main.cpp", "content/build_list.h", True),
    ("tools/peers/server/peer_server.cpp", "backend/drennic_settings.h", True),
    ("tools/peers/server/peer_server.cpp", "backend/drennic_manager.h", False),
    ("tests/engine/core/runtime_test.cpp", "apps/game/main.h", True),
    # A named exception holds for its own file and include only.
    ("runner/runner_player_controller.cpp", "action/kill_rewards.h", True),
    ("runner/runner_player_controller.cpp", "action/quarn_actor.h", False),
    ("runner/waypoint.cpp", "action/kill_rewards.h", False),
]


class CheckIncludesTest(unittest.TestCase):
    def test_each_made_up_include_is_allowed_or_refused(self):
        for path, target, allowed in CASES:
            with self.subTest(path=path, target=target):
                problems = check.problems_in(path, f'#include "{target}"\n')
                self.assertEqual(problems == [], allowed, problems)

    def test_a_refusal_names_the_line_and_what_the_folder_may_include(self):
        problems = check.problems_in("backend/x.cpp", '#include <string>\n\n#include "game/y.h"\n')
        self.assertEqual(problems, ["backend/x.cpp:3: includes game/y.h (backend may include engine, foundation)"])

    def test_a_folder_without_a_row_is_refused(self):
        self.assertEqual(check.problems_in("scripting/loose.cpp", ""),
                         ["scripting/loose.cpp: its folder has no row in tools/check_includes"])

    def test_a_repeated_row_fails_the_script_itself(self):
        with self.assertRaisesRegex(ValueError, "game has two rows"):
            check.rows_from([("game", []), ("action", []), ("game", ["engine"])])

    def test_an_exception_no_include_uses_is_reported(self):
        used = set()
        check.problems_in("runner/runner_player_controller.cpp", '#include "action/kill_rewards.h"\n', used)
        unused = check.unused_exceptions(used)
        self.assertNotIn("runner/runner_player_controller.cpp: the exception for action/kill_rewards.h "
                         "is used by no include any more", unused)
        self.assertIn("backend/drennic_manager.cpp: the exception for game/managers/user_manager.h "
                      "is used by no include any more", unused)


if __name__ == "__main__":
    unittest.main()
