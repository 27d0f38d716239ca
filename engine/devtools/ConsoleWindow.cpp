/*
 * Draws the console and turns keystrokes into calls on the backend. Draw reads the toggle key and,
 * while the window is shown, builds the log and then the input line, whose ImGui callback filters
 * characters and replaces the text on Up or Down. Enter leads to RunInput, which submits the
 * trimmed line and goes back to the fresh one. The _focusInput and _scrollToBottom flags hold a
 * request until the next drawing step that can serve it, which clears them.
 */
#include "engine/devtools/ConsoleWindow.h"

#include <SDL.h>
#include <imgui.h>

#include <string_view>

namespace Engine {

namespace {

// Reaches the input callback through UserData as a pointer to a local of DrawInput. That is enough
// because ImGui runs the callback only inside the InputText call.
struct InputState {
    IConsoleBackend* Backend = nullptr;
    std::ptrdiff_t* HistoryPosition = nullptr;
    bool TogglePressed = false;
};

ImVec4 ColourOf(ConsoleOutputKind kind) {
    switch (kind) {
    case ConsoleOutputKind::Command:
        return ImVec4(0.55f, 0.8f, 1.0f, 1.0f);
    case ConsoleOutputKind::Error:
        return ImVec4(1.0f, 0.45f, 0.4f, 1.0f);
    case ConsoleOutputKind::Output:
        break;
    }
    return ImVec4(0.9f, 0.9f, 0.9f, 1.0f);
}

// The result is a view into `text` and lives no longer than its buffer. For "  help " the first
// kept index is 2 and the last 5, which gives 4 characters; blanks alone give an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

int OnInputEvent(ImGuiInputTextCallbackData* data) {
    auto& state = *static_cast<InputState*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
        // The key that hides the console must not also type itself into the line.
        const bool toggleCharacter = data->EventChar == '`' || data->EventChar == '~';
        // Returning 1 makes ImGui discard the character; in a frame without the key press the same
        // characters are typed as usual.
        return state.TogglePressed && toggleCharacter ? 1 : 0;
    }
    if (data->EventFlag != ImGuiInputTextFlags_CallbackHistory) {
        return 0;
    }
    const bool older = data->EventKey == ImGuiKey_UpArrow;
    if (!older && data->EventKey != ImGuiKey_DownArrow) {
        return 0;
    }
    const std::size_t count = state.Backend->HistoryCount();
    const std::ptrdiff_t next = ConsoleWindow::StepHistory(*state.HistoryPosition, count, older);
    // Up on the oldest entry or Down on the fresh line moves nowhere, and leaving here keeps the
    // text as edited.
    if (next == *state.HistoryPosition) {
        return 0;
    }
    *state.HistoryPosition = next;
    // Cleared before the insert, and also when stepping to the fresh line, which therefore comes
    // up empty and not with what was typed there earlier.
    data->DeleteChars(0, data->BufTextLen);
    if (next != ConsoleWindow::FreshLine) {
        const std::string_view entry = state.Backend->HistoryAt(static_cast<std::size_t>(next));
        // InsertChars refuses what does not fit; cut a too-long entry to the buffer instead.
        const std::size_t room = static_cast<std::size_t>(data->BufSize - 1);
        // BufSize counts the terminating zero, so the 512-byte buffer has room for 511 bytes of
        // text.
        const std::string_view fitting = entry.substr(0, room);
        data->InsertChars(0, fitting.data(), fitting.data() + fitting.size());
    }
    return 0;
}

} // namespace

ConsoleWindow::ConsoleWindow(IConsoleBackend& backend, bool shownAtStart)
    : _backend(backend), _shown(shownAtStart), _focusInput(shownAtStart) {}

void ConsoleWindow::SetShown(bool shown) {
    // Only the change from hidden to shown asks for focus and scrolling, so repeated calls with
    // true do not disturb a reader who scrolled up.
    if (shown && !_shown) {
        _focusInput = true;
        _scrollToBottom = true;
    }
    _shown = shown;
}

// With 3 entries, Up from the fresh line gives 2, then 1, then 0, and stays at 0; Down from 2
// gives FreshLine. A position beyond the newest entry is treated as the fresh line.
std::ptrdiff_t ConsoleWindow::StepHistory(std::ptrdiff_t position, std::size_t count, bool older) {
    if (count == 0) {
        return FreshLine;
    }
    const auto newest = static_cast<std::ptrdiff_t>(count) - 1;
    if (position == FreshLine || position > newest) {
        return older ? newest : FreshLine;
    }
    if (older) {
        return position > 0 ? position - 1 : 0;
    }
    return position < newest ? position + 1 : FreshLine;
}

void ConsoleWindow::Draw() {
    // Passing false ignores key repeat, so holding the key toggles once. It is read before the
    // shown check, or a hidden window could not come back.
    const bool togglePressed = ImGui::IsKeyPressed(SDL_SCANCODE_GRAVE, false);
    if (togglePressed) {
        SetShown(!_shown);
    }
    if (!_shown) {
        return;
    }
    ImGui::SetNextWindowSize(ImVec2(520.0f, 320.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin("Console", &open)) {
        DrawOutput();
        DrawInput(togglePressed);
    }
    // ImGui needs End after Begin whatever Begin returned; a collapsed window skips only the
    // contents.
    ImGui::End();
    if (!open) {
        SetShown(false);
    }
}

void ConsoleWindow::DrawOutput() {
    // Room for the separator and the input line. Passed as a negative height, it makes the log
    // stop that far above the window's bottom edge.
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("Output", ImVec2(0.0f, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    const std::span<const ConsoleOutputLine> lines = _backend.Lines();
    // Builds only the rows in view, so a long log stays cheap; the clipper relies on rows of equal
    // height.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(lines.size()));
    while (clipper.Step()) {
        for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index) {
            const ConsoleOutputLine& line = lines[static_cast<std::size_t>(index)];
            ImGui::PushStyleColor(ImGuiCol_Text, ColourOf(line.Kind));
            if (line.Kind == ConsoleOutputKind::Command) {
                ImGui::TextUnformatted("> ");
                ImGui::SameLine(0.0f, 0.0f);
            }
            ImGui::TextUnformatted(line.Text.data(), line.Text.data() + line.Text.size());
            ImGui::PopStyleColor();
        }
    }
    clipper.End();
    // Follow new output unless the reader scrolled up to look at older lines.
    if (_scrollToBottom || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        // The cursor stands after the last row here, so 1.0 aligns the end of the log with the
        // bottom edge.
        ImGui::SetScrollHereY(1.0f);
    }
    _scrollToBottom = false;
    ImGui::EndChild();
    ImGui::Separator();
}

void ConsoleWindow::DrawInput(bool togglePressed) {
    InputState state{
        .Backend = &_backend, .HistoryPosition = &_historyPosition, .TogglePressed = togglePressed};
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue |
                                      ImGuiInputTextFlags_CallbackHistory |
                                      ImGuiInputTextFlags_CallbackCharFilter;
    if (_focusInput) {
        // Gives focus to the next widget built, so it has to come before InputText.
        ImGui::SetKeyboardFocusHere();
        _focusInput = false;
    }
    ImGui::PushItemWidth(-1.0f);
    const bool entered =
        ImGui::InputText("##Input", _input.data(), _input.size(), flags, OnInputEvent, &state);
    ImGui::PopItemWidth();
    if (entered) {
        RunInput();
        // Enter takes the focus away from the line; give it back for the next command.
        ImGui::SetKeyboardFocusHere(-1);
    }
}

void ConsoleWindow::RunInput() {
    const std::string_view line = Trimmed(std::string_view(_input.data()));
    if (!line.empty()) {
        _backend.Submit(line);
        _scrollToBottom = true;
    }
    // Cleared for a blank line too, and only after Submit, because `line` is a view into this
    // buffer.
    _input.fill('\0');
    _historyPosition = FreshLine;
}

} // namespace Engine
