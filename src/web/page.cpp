// The page's entry points: what its controls call, through emscripten.
#include <emscripten.h>

#include <string>
#include <vector>

#include "experiment/experiment_values.h"
#include "web/page_window.h"

namespace {

trajectoire::PageWindow* window = nullptr;
std::vector<std::uint8_t> pictureFile;
std::string pictureError;
// The changed rectangles as the page reads them: left, top, width, height each.
std::vector<int> changedRects;
// The last text the data view asked for, kept until it asks for the next.
std::string dataText;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void page_run() { window->Run(); }
EMSCRIPTEN_KEEPALIVE void page_stop() { window->Stop(); }
EMSCRIPTEN_KEEPALIVE void page_quit() { window->Quit(); }
EMSCRIPTEN_KEEPALIVE int page_running() { return window->Running() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void page_describe_again() { window->DescribeAgain(); }

// The lesson's tools, as the bar's buttons, the keys and the picture's menu switch them.
EMSCRIPTEN_KEEPALIVE void page_set_tools(int cartView, int vectors, int components, int deltaV) {
  window->SetTools({cartView != 0 ? trajectoire::ViewFrame::Cart : trajectoire::ViewFrame::Ground, vectors != 0,
                    components != 0, deltaV != 0});
}
EMSCRIPTEN_KEEPALIVE void page_pause() { window->Pause(); }
EMSCRIPTEN_KEEPALIVE void page_resume() { window->Resume(); }
EMSCRIPTEN_KEEPALIVE int page_paused() { return window->Paused() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void page_step_once() { window->StepOnce(); }
EMSCRIPTEN_KEEPALIVE void page_step_one_second() { window->StepOneSecond(); }

// The experiment's values, in the order of trajectoire::ExperimentValue: the
// next "RUN" plays them. The page reads them from its panel and its address
// with the command line's rules, and shows the ranges the core allows.
EMSCRIPTEN_KEEPALIVE void page_set_experiment(double cartSpeed, double throwSpeed, double gravity,
                                              double cartAcceleration) {
  window->SetExperiment({cartSpeed, throwSpeed, gravity, cartAcceleration});
}
EMSCRIPTEN_KEEPALIVE double page_experiment_lessons(int which) {
  return trajectoire::ValueOf({}, static_cast<trajectoire::ExperimentValue>(which));
}
EMSCRIPTEN_KEEPALIVE double page_experiment_least(int which) {
  return trajectoire::RangeOf(static_cast<trajectoire::ExperimentValue>(which)).least;
}
EMSCRIPTEN_KEEPALIVE double page_experiment_most(int which) {
  return trajectoire::RangeOf(static_cast<trajectoire::ExperimentValue>(which)).most;
}
// A value as written in an address or typed: the number, or NaN where it is none or out of range.
EMSCRIPTEN_KEEPALIVE double page_read_experiment_value(const char* text, int which) {
  const auto read = trajectoire::ReadExperimentValue(text, static_cast<trajectoire::ExperimentValue>(which));
  return read.mistake == trajectoire::ValueMistake::None ? read.value : __builtin_nan("");
}

// SAVE's file: its length, its bytes at page_picture_file_bytes(), or 0 and the reason at page_picture_file_error().
EMSCRIPTEN_KEEPALIVE int page_make_picture_file() {
  pictureError.clear();
  pictureFile = window->PictureFile(pictureError);
  return static_cast<int>(pictureFile.size());
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* page_picture_file_bytes() { return pictureFile.data(); }
EMSCRIPTEN_KEEPALIVE const char* page_picture_file_error() { return pictureError.c_str(); }

EMSCRIPTEN_KEEPALIVE int page_set_pixel_scale(double scale) { return window->SetPixelScale(scale) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int page_image_width() { return window->ImageWidth(); }
EMSCRIPTEN_KEEPALIVE int page_image_height() { return window->ImageHeight(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* page_image() { return window->ShownImage(); }
// Brings the image up to date; returns how many rectangles changed, listed at page_changed_rects().
EMSCRIPTEN_KEEPALIVE int page_update_image() {
  changedRects.clear();
  for (const auto& rect : window->UpdateShownImage()) {
    changedRects.insert(changedRects.end(), {rect.left, rect.top, rect.width, rect.height});
  }
  return static_cast<int>(changedRects.size() / 4);
}
EMSCRIPTEN_KEEPALIVE const int* page_changed_rects() { return changedRects.data(); }

// The samples as data: page_data_follow() takes them again and says how many
// rows it kept; then the rows' numbers as floats, kColumnCount a row, or as
// texts from a row on.
EMSCRIPTEN_KEEPALIVE int page_data_follow() { return window->FollowData(); }
EMSCRIPTEN_KEEPALIVE int page_data_rows() { return window->Data().RowCount(); }
EMSCRIPTEN_KEEPALIVE int page_data_seen_from_cart() { return window->Data().view() == trajectoire::ViewFrame::Cart; }
EMSCRIPTEN_KEEPALIVE const float* page_data_values() { return window->Data().Values().data(); }
EMSCRIPTEN_KEEPALIVE const char* page_data_cells(int first) {
  dataText = window->Data().Cells(first);
  return dataText.c_str();
}
// The columns' headings one a line, seen from the cart where `cart`.
EMSCRIPTEN_KEEPALIVE const char* page_data_headings(int cart) {
  dataText = trajectoire::HeadingLines(cart ? trajectoire::ViewFrame::Cart : trajectoire::ViewFrame::Ground);
  return dataText.c_str();
}
// The CSV file, and the clipboard's text of rows first to last (all if last < first).
EMSCRIPTEN_KEEPALIVE const char* page_data_csv() {
  dataText = window->Data().Csv();
  return dataText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* page_data_tab_separated(int first, int last) {
  dataText = window->Data().TabSeparated(first, last);
  return dataText.c_str();
}

}  // extern "C"

int main() {
  // Lives as long as the page: the run loop and the browser's events use it to the end.
  window = new trajectoire::PageWindow();
  return 0;
}
