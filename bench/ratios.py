#!/usr/bin/env python3
"""Prints each hot path's cost as a ratio to its baseline from the same benchmark binary, and its
growth from 1,000 items to 10,000 and to 100,000, against the targets. Reads the JSON files that Google Benchmark
writes (--benchmark_out); with repetitions it takes the medians."""
import json
import sys

# path, measured benchmark, baseline benchmark, and the target: the measured cost at most `most`
# times the baseline's, or the baseline at least `least` times the measured cost; a path with neither
# is reported without a target. `sizes` names the arguments compared where they are not SIZES (None:
# a case without argument); such paths have no growth target unless `growth` names the sizes it
# spans, the first the one the others are compared with, and `most_growth` may set its own limit.
# `baseline_grows_alike` holds the baseline to the same growth target. A path measured only
# against itself at another size has no baseline and no sizes.
RATIOS = [
    ("frame cost per enabled behaviour", "FrameWithBehaviours", "VirtualCallBaseline", {"most": 3.0}),
    ("frame cost per enabled behaviour beside as many disabled before Start", "FrameWithDisabledBeforeStart",
     "FrameWithBehaviours", {"most": 1.3}),
    ("channel raise per listener", "EventDispatch", "FunctionCallBaseline", {"most": 2.0}),
    ("routine resumption per routine", "RoutineResumption", "CoroutineResumeBaseline", {"most": 4.0}),
    ("routine resumption, one routine per host", "RoutinePerHost", "CoroutineResumeBaseline", {"most": 4.0}),
    ("frame with a waiting routine per behaviour", "FrameWithWaitingRoutines", "FrameWithBehaviours",
     {"most": 1.1}),
    # Instantiating and destroying n copies is linear too.
    ("pooled get-and-release", "PoolGetAndRelease", "InstantiateAndDestroy",
     {"least": 10.0, "baseline_grows_alike": True}),
    ("navigation agent step per agent", "CrowdAgents", "RawCrowdAgents", {"most": 2.0, "sizes": (100, 1000)}),
    ("navigation path query", "PathQuery", "RawPathQuery", {"most": 2.0, "sizes": (None,)}),
    ("animation graph frame per animator, 20 nodes", "GraphFrame", "PlainWeightSum", {"sizes": (None,)}),
    ("slot line wins per spin", "SlotLineWins", "FlatArrayBaseline",
     {"most": 3.0, "sizes": ("highest_only:0", "highest_only:1")}),
    ("slot whole spin: lines, scatters, chains, events to no listener", "SlotWholeSpin", "FlatWholeSpin",
     {"most": 1.5, "sizes": (None,)}),
    ("spinning frame with unchanged jackpot counters", "SpinningFrameWithScatters", "SpinningFrame",
     {"most": 1.25, "sizes": ("commit:0",)}),
    ("spinning frame committing a grown jackpot counter", "SpinningFrameWithScatters", "SpinningFrame",
     {"sizes": ("commit:1",)}),
    ("poker hand ranking per hand", "RankHand", "StraightforwardRank", {"most": 1.0, "sizes": (None,)}),
    ("poker hand ranking with flags and holds per hand", "EvaluateHand", "StraightforwardRank",
     {"most": 1.0, "sizes": (None,)}),
    ("physics ray cast", "OurRaycast", "RawRayTest", {"most": 1.1, "sizes": (1000, 10000)}),
    ("physics sphere overlap", "OurOverlapSphere", "RawContactTest", {"most": 1.1, "sizes": (1000, 10000)}),
    ("physics step per body, split impulse in both", "OurStep", "RawStep",
     {"most": 1.1, "sizes": ("iterations:500",)}),
    ("backend JSON decoding of a list reply", "BackendJsonRead", "NlohmannParse", {"most": 1.0, "sizes": (None,)}),
    ("backend JSON encoding of a list reply", "BackendJsonWrite", "NlohmannDump", {"most": 1.0, "sizes": (None,)}),
    ("typed record writing of a 1,000-variable document", "RecordDocumentWrite", "NlohmannDocumentDump",
     {"most": 2.0, "sizes": (None,)}),
    ("typed record reading of a 1,000-variable document", "RecordDocumentRead", "NlohmannDocumentParse",
     {"most": 2.0, "sizes": (None,)}),
    ("creature AI frame per creature", "CreatureAI", "CreatureNoAI",
     {"most": 3.0, "sizes": (10, 100, 500), "growth": (10, 500)}),
    ("creature AI frame, every status tick at once", "CreatureAITickTogether", "CreatureNoAI",
     {"most": 15.0, "sizes": (10, 100, 500)}),
    ("fighters' frame per actor, scanning", "NpcScanning", None,
     {"sizes": (), "growth": (10, 1000), "most_growth": 2.0}),
    ("fighters' frame per actor, fighting", "NpcFighting", None,
     {"sizes": (), "growth": (10, 1000), "most_growth": 2.0}),
    ("fighters' frame per actor, idle beyond their active distance", "NpcIdle", None,
     {"sizes": (), "growth": (10, 1000), "most_growth": 2.0}),
    ("action list dispatch per instant action in a list of 1,000", "InstantActionList", "InstantExecuteLoop",
     {"most": 3.0, "sizes": (None,)}),
    ("timed action per action, one frame each", "TimedActions", "BareRoutinesOneFrame", {"most": 3.0, "sizes": (None,)}),
    ("frame with 1,000 lists waiting in a timed action", "ListsWaiting", "BareRoutinesWaiting",
     {"most": 3.0, "sizes": (None,)}),
    ("high-score page read at 400,000 scores", "HighScorePage/400000/real_time",
     "HighScorePage/1000/real_time", {"most": 2.0, "sizes": (None,)}),
    ("high-score page of best per player at 400,000 scores", "HighScorePageBestPerPlayer/400000/real_time",
     "HighScorePageBestPerPlayer/1000/real_time", {"most": 2.0, "sizes": (None,)}),
]
SIZES = (1000, 10000, 100000)
MOST_GROWTH = 1.3


def per_item_costs(paths):
    """Seconds per item by run name ("Name/1000"), medians where repetitions were aggregated."""
    costs, medians = {}, {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            for run in json.load(file)["benchmarks"]:
                if "s_per_item" not in run:
                    continue
                name = run.get("run_name", run["name"])
                if run.get("run_type") == "aggregate":
                    if run.get("aggregate_name") == "median":
                        medians[name] = run["s_per_item"]
                else:
                    costs.setdefault(name, run["s_per_item"])
    costs.update(medians)
    return costs


def main(paths):
    costs = per_item_costs(paths)

    def report(text, value, met):
        print(f"{text:<70} {value:7.2f}  {'meets' if met else 'MISSES'}")

    for path, measured, baseline, target in RATIOS:
        for size in target.get("sizes", SIZES):
            suffix = f"/{size}" if size is not None else ""
            mine, theirs = costs.get(measured + suffix), costs.get(baseline + suffix)
            if mine is None or theirs is None:
                continue
            at = f" at {size}" if size is not None else ""
            if "most" not in target and "least" not in target:
                print(f"{path}{at}: x {baseline} (reported){'':<4} {mine / theirs:7.2f}")
            elif "most" in target:
                report(f"{path}{at}: x {baseline} (<= {target['most']:g})", mine / theirs,
                       mine / theirs <= target["most"])
            else:
                report(f"{path}{at}: faster than {baseline} (>= {target['least']:g})", theirs / mine,
                       theirs / mine >= target["least"])
    for path, measured, baseline, target in RATIOS:
        sizes = target.get("growth", None if "sizes" in target else SIZES)
        if sizes is None:
            continue
        most = target.get("most_growth", MOST_GROWTH)
        grown = [(path, measured)]
        if target.get("baseline_grows_alike"):
            grown.append((f"{baseline} (the baseline of {path})", baseline))
        for text, name in grown:
            small = costs.get(f"{name}/{sizes[0]}")
            for size in sizes[1:]:
                large = costs.get(f"{name}/{size}")
                if small is None or large is None:
                    continue
                report(f"{text}: growth {sizes[0]:,} to {size:,} (<= {most:g})", large / small, large / small <= most)

if __name__ == "__main__":
    main(sys.argv[1:])
