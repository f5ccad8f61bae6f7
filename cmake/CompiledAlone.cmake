# Sources that cannot share a combined unit (see COMBINE_SOURCES in Targets.cmake), each group
# with its reason. Inside a batch a file sees everything the files before it declared: the names
# of their anonymous namespaces, their using-directives and the headers they included. A file is
# named here when that would break it or could change which function a call picks.
set(COMPILED_ALONE
    # Helpers of an anonymous namespace named like another file's of the same target (or like a
    # name of the engine's headers that the file does not include itself).
    action/auto_target_weapon.cpp # kFirstFireButton, kLastFireButton (auto_target.cpp)
    action/targetable.cpp # kEmissionColor (effect_behaviours.cpp)
    backend/social/leaderboard.cpp # Joined (user_account_requests.cpp)
    casino/videopoker/game_screen.cpp # Sounds (video_poker_core.cpp), TextOf
    game/accounts/user_registration_validator.cpp # TextOf (user_manager_account.cpp)
    game/managers/user_manager_leaderboard.cpp # SetText (user_manager_account.cpp)
    game/player_info_device_settings.cpp # Channel, Setting (prefs_field.cpp), ReadFlag
    runner/creatures/creature_search.cpp # Alive (creature_ai.cpp)
    runner/creatures/creature_sight.cpp # kUp (creature_ground.cpp)
    runner/creatures/species_air.cpp # kUp, kRightAngle
    runner/creatures/species_water.cpp # kGroundDrag, kWaterDrag (species.cpp), kRightAngle
    runner/runner_player_controller.cpp # kUp
    content/scenes/action_hud.cpp # AddPool, BuildPools (action_arena.cpp)
    content/scenes/login_canvas.cpp # ContentType (demo_scenes.cpp)
    content/scenes/social_panel.cpp # ContentType
    content/templates/action_templates.cpp # Sound (runner_scene.cpp)
    content/templates/slot_examples.cpp # kIndent, kReelHeight (game_slot_machine.cpp)
    content/templates/video_poker_audio.cpp # Clip (runner_scene.cpp)
    apps/game/poker_view.cpp # TextOf (action_view.cpp)
    apps/game/session_view.cpp # TextOf
    engine/fx/easing.cpp # kPi (engine/math/scalar_math.h)
    engine/fx/particle_simulation.cpp # kPi (engine/math/scalar_math.h)
    engine/nav/nav_mesh_agent.cpp # kInfinity (engine/math/scalar_math.h)
    engine/physics/physics_world.cpp # kColliderObject (physics_queries.cpp)
    engine/storage/preference_store.cpp # WithTable (credential_store.cpp)
    engine/storage/preferences.cpp # Slot (credentials.cpp)
    engine/text/number_parse.cpp # TrimBlanks (date_time_format.cpp)
    # Using-directives at namespace scope that bring functions with short names (State, Plain,
    # Between; Child, Label, Button; the creature kit's parts) into the files after them.
    runner/creatures/comp_lp.cpp
    runner/creatures/large_biped.cpp
    runner/creatures/mega_lp.cpp # also kTakeOffAfter (winged_flier.cpp)
    runner/creatures/plesio_lp.cpp # also Bone, Turn
    runner/creatures/shelled_swimmer.cpp # also Turn
    runner/creatures/swimming_fish.cpp # also Bone, Turn
    runner/creatures/trilo_lp.cpp # also Turn
    runner/creatures/winged_flier.cpp
    content/scenes/game_slot_hud.cpp
    content/templates/flier_templates.cpp
    content/templates/quadruped_templates.cpp # also Size (runner_scene.cpp)
    content/templates/water_templates.cpp # also Size
    # Using-declarations of SolvaneGames' DamageInfo and DamageType into KORVEX::Actors, which has
    # records of its own by those names (action/actors/actor_damage_info.h).
    action/actors/actor_ability.cpp
    action/actors/quarn_damage_dealer.cpp
    # Routines whose frame holds a lambda or an awaiter of a local type: GCC 12 reports such a
    # frame as -Wsubobject-linkage once the file is read through an #include, as in a batch.
    action/game_over_screen.cpp
    action/quarn_actor.cpp
    backend/drennic_manager.cpp
    casino/slots/slots_result_relay.cpp
    game/rewards/rewards_leaderboard.cpp
    game/shell/quit_game_button.cpp
    game/shell/screen_fade_in_out.cpp # also kClearAlpha (blood_spatter_manager.cpp)
    # GoogleTest's names written as testing::X inside namespace engine, where other engine tests
    # declare an engine::testing of their own.
    tests/engine/anim/animator_state_machine_test.cpp
    tests/engine/localization/term_table_test.cpp
    tests/engine/net/http_wait_test.cpp
    # Names the video poker's own GameEvents in the anonymous namespace where the other casino
    # tests name SolvaneGames' GameEvents.
    tests/casino/videopoker/video_poker_game_events_test.cpp
    # Test helpers of an anonymous namespace named like another test file's.
    tests/runner/creatures/further_species_test.cpp # Kind (flier_test.cpp)
    tests/runner/creatures/species_ai_run_test.cpp # kWaterLayer (creature_ai_test.cpp)
    tests/engine/data/json_record_test.cpp # Machine (animator_state_machine_test.cpp)
    tests/engine/core/routine_test.cpp # Phases (frame_loop_test.cpp)
    tests/engine/text/date_time_test.cpp # kDe, kUs (composite_format_test.cpp); testing::
    tests/engine/text/number_format_test.cpp # kDe, kUs; testing::
    tests/engine/text/number_parse_test.cpp # kDe, kUs; testing::
    tests/engine/audio/audio_playback_test.cpp # kStep (animator_state_machine_test.cpp)
    tests/engine/fx/particle_simulation_test.cpp # kStep
    tests/game/rewards/rewards_leaderboard_test.cpp # kBoard (leaderboard_test.cpp)
    tests/casino/slots/solvane_games_rng_provider_test.cpp # FailureCase, kFailures, kReceived
    tests/casino/slots/slot_game_callbacks_test.cpp # Symbol (slot_compute_test.cpp)
    tests/casino/slots/slot_hud_test.cpp # Symbol
    tests/casino/slots/slot_wins_test.cpp # Symbol
    tests/action/pickups_test.cpp # Buff (buffs_test.cpp)
)

# Marks the target's sources that are named above.
function(compile_alone_where_named target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    if(relative IN_LIST COMPILED_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
