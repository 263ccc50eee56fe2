#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/scene.h"
#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_services.h"
#include "game/profile/play_data_sp.h"

namespace {

// A scene holding only the profile, on a save folder of its own, as the game has it at start-up.
struct ProfileScene {
    std::filesystem::path folder;
    engine::NullAnalytics analytics;
    engine::Platform platform;
    engine::Scene scene;

    ProfileScene() : folder(MakeFolder()), platform(engine::DesktopPlatform(folder, analytics)) {
        scene.GetSystem<engine::PlatformServices>().platform = &platform;
    }
    ~ProfileScene() { std::filesystem::remove_all(folder); }

    game::PlayDataSP& AddProfile() { return scene.root().CreateChild("Profile").AddComponent<game::PlayDataSP>(); }

    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "turnstone-bench-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
};

// The whole save as the game runs it on the frame: encode, write beside, flush, rename, flush the folder.
void BM_ProfileSave(benchmark::State& state) {
    ProfileScene s;
    game::PlayDataSP& profile = s.AddProfile();
    for (auto _ : state) profile.BankCleanBlastStar();
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The profile's creation on an existing save file: read, decode and copy into the fields.
void BM_ProfileLoadAtStartUp(benchmark::State& state) {
    ProfileScene s;
    s.AddProfile().node().Destroy();
    s.scene.FlushDestroyed();
    for (auto _ : state) {
        game::PlayDataSP& profile = s.AddProfile();
        benchmark::DoNotOptimize(profile.data().level);
        state.PauseTiming();
        profile.node().Destroy();
        s.scene.FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProfileLoadAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
