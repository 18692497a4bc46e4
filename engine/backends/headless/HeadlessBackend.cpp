/*
 * Runs the engine by hand over services that the backend owns: a step moves the clock and then the
 * engine, and drawing fills one reused list. The canvas is made by the first render, so a run
 * without pictures starts no OpenGL.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include <stdexcept>

#include "engine/backends/gl/OffscreenCanvas.h"
#include "engine/core/Engine.h"
#include "engine/core/View.h"
#include "engine/text/PangoRasteriser.h"

namespace engine {

HeadlessBackend::HeadlessBackend(std::string assetFolder)
    : assets_(std::move(assetFolder)),
      text_(std::make_unique<PangoRasteriser>(assets_)),
      drawList_(std::make_unique<DrawList>()) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::startEngine() {
    stopEngine();
    const Services services{&store_, &assets_, &clock_, &sounds_, &machine_, &host_, text_.get()};
    engine_ = std::make_unique<Engine>(services, windowSize_, seed_);
}

void HeadlessBackend::stopEngine() {
    engine_.reset();
    // The sounds outlive the engine, so playing or paused ones would otherwise carry over into the
    // next run.
    sounds_.stopAll();
    sounds_.resumeAll();
}

void HeadlessBackend::frames(int count) {
    for (int i = 0; i < count; ++i) step(1.0 / kFramesPerSecond);
}

void HeadlessBackend::step(double seconds) {
    // Comes first, so that a throw leaves clock and engine unmoved.
    if (beforeEachFrame) beforeEachFrame();
    clock_.advance(seconds);
    running().step(static_cast<float>(seconds));
}

const DrawList& HeadlessBackend::drawList() {
    running().draw(*drawList_);
    return *drawList_;
}

void HeadlessBackend::render(const DrawList& list) {
    if (canvas_ && canvas_->size() != view().frameSize()) canvas_.reset();
    if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>(view().frameSize());
    canvas_->draw(list);
}

Image HeadlessBackend::capture() {
    const DrawList& list = drawList();
    render(list);
    canvas_->finishPreparations();
    // The first drawing shows the renderer what the frame uses; only this second one has it all
    // ready.
    canvas_->draw(list);
    return canvas_->pixels();
}

Engine& HeadlessBackend::running() const {
    if (!engine_) throw std::logic_error("the game is not running");
    return *engine_;
}

}  // namespace engine
