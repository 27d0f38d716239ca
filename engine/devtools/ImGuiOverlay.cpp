/*
 * Runs Dear ImGui on the window's OpenGL context and filters the window's events. TryCreate sets
 * up the context, the font, the SDL backend and the OpenGL backend in that order, undoing the
 * earlier steps when a later one fails; the destructor takes them down in reverse. In between, the
 * observer hands each event it gets to ImGui and returns whether ImGui claims it. BeginFrame and
 * EndFrame must alternate, which _inFrame enforces. OverlayExists guards the single ImGui context
 * they all work on.
 */
#include "engine/devtools/ImGuiOverlay.h"

#include "engine/log/Contract.h"
#include "engine/platform/SdlWindow.h"
#include "engine/ui/FontLocator.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>
#include <utility>

namespace Engine {

namespace {

constexpr float FontPixels = 16.0f;

bool OverlayExists = false;

// Text events count as keyboard events, so what is typed into an ImGui field is claimed along with
// its key presses.
bool IsKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING;
}

bool IsMouseEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

// The interface's own font, which covers the Latin and Cyrillic the game's texts use;
// without it ImGui's built-in font shows only ASCII.
void LoadFont(ImGuiIO& io) {
    const std::string path = FontLocator::FontPath();
    if (FontLocator::Exists(path)) {
        ImFontConfig config;
        // Picks the first face when the file is a font collection.
        config.FontNo = 0;
        if (io.Fonts->AddFontFromFileTTF(path.c_str(), FontPixels, &config,
                                         io.Fonts->GetGlyphRangesCyrillic()) != nullptr) {
            return;
        }
    }
    // Reached both when there is no file at the path and when ImGui could not load the one found.
    io.Fonts->AddFontDefault();
}

} // namespace

ImGuiOverlay::ImGuiOverlay(SdlWindow& window, std::string iniPath)
    : _window(window), _iniPath(std::move(iniPath)) {}

std::unique_ptr<ImGuiOverlay> ImGuiOverlay::TryCreate(SdlWindow& window, const std::string& iniPath,
                                                      std::string& error) {
    if (OverlayExists) {
        error = "the developer overlay is already running";
        return nullptr;
    }
    if (window.NativeWindow() == nullptr || window.GlContext() == nullptr) {
        error = "the window has no OpenGL context for the developer overlay";
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui would otherwise write imgui.ini into whatever directory the game started in.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    LoadFont(io);

    if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.NativeWindow()), window.GlContext())) {
        ImGui::DestroyContext();
        error = "Dear ImGui's SDL backend refused the window";
        return nullptr;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        // The SDL backend is already running at this point and has to be shut down before the
        // context it works on is destroyed.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        error = "Dear ImGui's OpenGL backend refused the context";
        return nullptr;
    }
    // Uses plain new because the constructor is private and out of make_unique's reach. From here
    // on the destructor does the clean-up.
    std::unique_ptr<ImGuiOverlay> overlay(new ImGuiOverlay(window, iniPath));
    // Read at ImGui's first frame, so the placement saved last run is still restored.
    io.IniFilename = overlay->_iniPath.empty() ? nullptr : overlay->_iniPath.c_str();
    OverlayExists = true;
    window.SetRawEventObserver([](const void* raw) {
        const auto* event = static_cast<const SDL_Event*>(raw);
        ImGui_ImplSDL2_ProcessEvent(event);
        // NewFrame works these flags out, so an event is judged by the state of the last frame
        // begun.
        const ImGuiIO& current = ImGui::GetIO();
        return (current.WantCaptureKeyboard && IsKeyboardEvent(event->type)) ||
               (current.WantCaptureMouse && IsMouseEvent(event->type));
    });
    return overlay;
}

ImGuiOverlay::~ImGuiOverlay() {
    // Goes first, so that no event is passed to ImGui once its backends are shut down.
    _window.SetRawEventObserver({});
    // Destroyed between BeginFrame and EndFrame, the overlay closes ImGui's frame without drawing
    // it.
    if (_inFrame) {
        ImGui::EndFrame();
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    OverlayExists = false;
}

void ImGuiOverlay::BeginFrame() {
    if (_inFrame) {
        ContractFailed("ImGuiOverlay::BeginFrame called twice without EndFrame");
        return;
    }
    // The backends go first: SDL's supplies the display size and time step that ImGui::NewFrame
    // reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _inFrame = true;
}

void ImGuiOverlay::EndFrame() {
    if (!_inFrame) {
        ContractFailed("ImGuiOverlay::EndFrame called without BeginFrame");
        return;
    }
    _inFrame = false;
    // Render also ends ImGui's frame, so ImGui::EndFrame needs no call of its own here.
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiOverlay::WantsKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}

bool ImGuiOverlay::WantsMouse() const {
    return ImGui::GetIO().WantCaptureMouse;
}

} // namespace Engine
