// The board's logic under load, headless: one frame of the game scene with every slot full and
// every idle animation running, and a whole drag (press, 30 moves, release onto a merge).
#include <benchmark/benchmark.h>
#include <utility>

#include <string>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "board/ItemDragHandler.h"
#include "board/ItemDropHandler.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Presentation.h"
#include "scenes/GameScenes.h"

namespace {
constexpr double FrameSeconds = 1.0 / 60;
constexpr int SlotCount = 20;
constexpr int RowCount = 4;
constexpr int OpenRowState = 3;
constexpr int DragMoves = 30;
// Press, the moves, release.
constexpr int EventsPerDrag = DragMoves + 2;
constexpr double LoadingSeconds = 6;
// A merge's animation and the glide home are over well within this.
constexpr int SettleFrames = 60;

void Store(engine::Engine& engine, const std::string& key, int value) {
    engine.Store().SetInt(std::string(game::StoreKeyPrefix) + key, value);
}

// The game scene with all four rows open and a unit in every slot; levels cycle so that
// neighbours differ and no merge can happen by itself.
class FullBoard {
public:
    // Without drawing, the frame is the game's logic alone (the animators still advance).
    explicit FullBoard(bool drawn) : engine(engine::MakeHeadlessPlatform()) {
        // The merges raise the player's level again and again; their log lines are not the subject.
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        if (!drawn) engine.GetPlatform().graphics.reset();
        engine::Presentation::Attach(engine);
        game::RegisterScenes(engine);
        for (int row = 0; row < RowCount; ++row)
            Store(engine, "LayerState" + std::to_string(row), OpenRowState);
        for (int id = 0; id < SlotCount; ++id)
            Store(engine, "ItemControllerNumSpec" + std::to_string(id), id % 7 + 1);
        engine.LoadSceneNow(game::GameSceneName);
        Frames(static_cast<int>(LoadingSeconds / FrameSeconds));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(FrameSeconds);
    }
    game::ItemController& Slot(size_t i) { return *game::GridController::Instance()->slots.at(i); }
    engine::Vec2 ScreenOf(size_t i) {
        return engine::Camera::Main()->WorldToScreenPoint(Slot(i).GetTransform().Position());
    }

    engine::Engine engine;
};

void BM_FrameWithFullBoard(benchmark::State& state) {
    FullBoard board(state.range(0) != 0);
    for (auto _ : state) board.Frames(1);
    state.counters["slots"] = static_cast<double>(game::GridController::Instance()->slots.size());
}
BENCHMARK(BM_FrameWithFullBoard)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Puts two units of one level in the slots and gives their screen points, for a drag that merges them.
std::pair<engine::Vec2, engine::Vec2> TwoLevelTwoUnits(FullBoard& board, size_t from, size_t to) {
    board.Slot(from).SetLevel(2);
    board.Slot(to).SetLevel(2);
    return {board.ScreenOf(from), board.ScreenOf(to)};
}

// Time per pointer event of the drags, and the level the merge made (a check that it merged at all).
void ReportPerEvent(benchmark::State& state, FullBoard& board, size_t to) {
    state.counters["us_per_event"] =
        benchmark::Counter(static_cast<double>(state.iterations() * EventsPerDrag),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["merged_level"] = board.Slot(to).level;
}

// Each pointer event is delivered by the frame that follows it, so a drag costs its events plus
// 32 frames; the figure per event includes that frame's own logic.
void BM_DragOntoAMerge(benchmark::State& state) {
    FullBoard board(false);
    const size_t from = 0, to = 7;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [start, end] = TwoLevelTwoUnits(board, from, to);
        state.ResumeTiming();
        board.engine.GetInput().PointerDown(1, start);
        board.Frames(1);
        for (int m = 1; m <= DragMoves; ++m) {
            board.engine.GetInput().PointerMove(1,
                                                start + (end - start) * (static_cast<float>(m) / DragMoves));
            board.Frames(1);
        }
        board.engine.GetInput().PointerUp(1, end);
        board.Frames(1);
        state.PauseTiming();
        board.Frames(SettleFrames);
        state.ResumeTiming();
    }
    ReportPerEvent(state, board, to);
}
BENCHMARK(BM_DragOntoAMerge)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same drag, timing only the delivery of each pointer event (hit tests and the board's handlers);
// the frames between the events run untimed.
void BM_DragEventLogic(benchmark::State& state) {
    FullBoard board(false);
    const size_t from = 0, to = 7;
    auto& input = board.engine.GetInput();
    for (auto _ : state) {
        state.PauseTiming();
        const auto [start, end] = TwoLevelTwoUnits(board, from, to);
        for (int m = 0; m <= DragMoves + 1; ++m) {
            if (m == 0)
                input.PointerDown(1, start);
            else if (m <= DragMoves)
                input.PointerMove(1, start + (end - start) * (static_cast<float>(m) / DragMoves));
            else
                input.PointerUp(1, end);
            state.ResumeTiming();
            input.Dispatch();
            state.PauseTiming();
            board.Frames(1);
        }
        board.Frames(SettleFrames);
        state.ResumeTiming();
    }
    ReportPerEvent(state, board, to);
}
BENCHMARK(BM_DragEventLogic)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same drag handed straight to the board's handlers, without the engine's pointer dispatch and
// frames: the game's own share of each event.
void BM_DragHandlersOnly(benchmark::State& state) {
    FullBoard board(false);
    const size_t from = 0, to = 7;
    for (auto _ : state) {
        state.PauseTiming();
        board.Slot(from).SetLevel(2);
        board.Slot(to).SetLevel(2);
        const engine::Vec2 start = board.ScreenOf(from), end = board.ScreenOf(to);
        engine::PointerEventData e;
        e.pointerDrag = &board.Slot(from).GetGameObject();
        e.dragging = true;
        game::ItemDragHandler* drag = board.Slot(from).DragHandler();
        state.ResumeTiming();
        drag->OnBeginDrag(e);
        for (int m = 1; m <= DragMoves; ++m) {
            e.position = start + (end - start) * (static_cast<float>(m) / DragMoves);
            drag->OnDrag(e);
        }
        board.Slot(to).DropHandler()->OnDrop(e);
        drag->OnEndDrag(e);
        state.PauseTiming();
        board.Frames(SettleFrames);
        state.ResumeTiming();
    }
    ReportPerEvent(state, board, to);
}
// Each iteration also settles 60 untimed frames; a fixed count keeps the run short.
BENCHMARK(BM_DragHandlersOnly)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
