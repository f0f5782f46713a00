// A headless application with one shown main form, shared by the control tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/HeadlessBackend.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace bp::ui::testing {

using platform::headless::HeadlessBackend;

inline constexpr Color kFormColor{10, 20, 30};

class FormFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        app = std::make_unique<Application>(std::move(owned));
        form = std::make_unique<Form>(*app, "FMain");
        form->SetBounds(0, 0, 200, 150);
        form->SetColor(kFormColor);
        form->Show();
        app->ProcessMessages();
    }
    void TearDown() override {
        form.reset();
        app.reset();
    }

    // What the window shows at a point of the form.
    Color Shown(int x, int y) const { return backend->Screen(*form).Pixel(x, y); }
    // The rectangles of the last present of the main form (empty when nothing was presented).
    std::vector<Rect> LastPresent() const {
        const auto& presents = backend->WindowOf(*form).presents;
        return presents.empty() ? std::vector<Rect>{} : presents.back();
    }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<Application> app;
    std::unique_ptr<Form> form;
};

}  // namespace bp::ui::testing
