/*
 * Gives GUI tests small windows and controllers to open, and doubles that leave a trace of what
 * was done to them. A recorder placed in a window template and the dialog controller both write to
 * an event log, so when a test points them at the same list it shows how handing out services and
 * connecting a view follow each other. The audio double keeps counters instead, for checks on how
 * often a sound was asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/ICurrencyFormaterRequirable.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/gui/WindowControllerValueBase.h"
#include "game/gui/WindowKind.h"
#include "game/layout/IAspectAdaptationListener.h"
#include "game/layout/IAspectAdaptationSettingsRequirable.h"
#include "game/localization/ILocalizable.h"
#include "game/services/IAudioManager.h"
#include "game/services/IAudioManagerRequirable.h"

namespace testing_support {

// What happened, in order, across the doubles of one test.
using EventLog = std::vector<std::string>;

// A control that writes down every service its window hands it.
class ServiceRecorder final : public engine::Component,
                              public game::ILocalizable,
                              public game::ICurrencyFormaterRequirable,
                              public game::IAspectAdaptationSettingsRequirable,
                              public game::IAspectAdaptationListener,
                              public game::IAudioManagerRequirable {
public:
    void SetLocalizator(game::ILocalizator*) override { Note("localizator"); }
    void SetCurrencyFormater(game::ICurrencyFormater*) override { Note("formater"); }
    void SetSettingsProvider(game::IAspectAdaptationSettingsProvider*) override {
        Note("aspect settings");
    }
    void SetController(game::AspectAdaptationController*) override { Note("aspect controller"); }
    void SetAudioManager(game::IAudioManager*) override { Note("audio"); }

    // Static because the recorder is created from a template, which leaves no place to pass a log
    // in. A test sets it before opening a window and must clear it before the list dies; while it
    // is null, calls go unrecorded.
    static EventLog* log;

private:
    void Note(const std::string& what) {
        if (log != nullptr) log->push_back(GetNode().Name() + ": " + what);
    }
};

class CountingAudio final : public game::IAudioManager {
public:
    void PlayButtonClick() override { ++clicks; }
    void PlayWindowShow() override { ++windowShows; }
    int clicks = 0;
    int windowShows = 0;
};

// A panel that is not a dialog, and two dialogs that differ only in their kind.
class TestPanelView final : public game::Window {
public:
    static constexpr game::WindowKind Kind{
        .resourceName = "TestPanel", .onTop = false, .dialog = false};
};

class TestDialogView final : public game::DialogWindowBase {
public:
    static constexpr game::WindowKind Kind{
        .resourceName = "TestDialog", .onTop = true, .dialog = true};
};

// A panel wired wrongly: its kind names the dialog's template, whose root is the dialog's view.
class MiswiredPanelView final : public game::Window {
public:
    static constexpr game::WindowKind Kind{
        .resourceName = "TestDialog", .onTop = true, .dialog = false};
};

class TestPanelController final : public game::WindowControllerValueBase<int, TestPanelView> {};
class MiswiredPanelController final
    : public game::WindowControllerValueBase<int, MiswiredPanelView> {};

class TestDialogController final : public game::DialogWindowControllerBase<int, TestDialogView> {
public:
    // The log is kept by reference, so it must outlive the controller. The name tells several
    // dialogs apart in it.
    TestDialogController(game::CallbackStack& stack, std::string name, bool cancelable,
                         EventLog& log)
        : DialogWindowControllerBase(stack),
          name(std::move(name)),
          cancelable(cancelable),
          log(log) {}

    // Lets a test reach the connected view, which the base offers through View().
    TestDialogView* Connected() const { return View(); }

protected:
    bool CanBeCanceled() const override { return cancelable; }
    // The base connects first, so the entry is written after the base's own work is done, and
    // services handed out earlier stand before it in the log.
    void InternalConnectView(TestDialogView& view) override {
        DialogWindowControllerBase::InternalConnectView(view);
        log.push_back(name + " connected");
    }

private:
    std::string name;
    bool cancelable;
    EventLog& log;
};

}  // namespace testing_support
