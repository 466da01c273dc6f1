// What the run loop asks of the page, called from page_window.cpp. The page's
// controls are found by their ids in shell.html; Module.page is page.js's.
mergeInto(LibraryManager.library, {
  page_speed_value: function () {
    return Module.page.speedValue();
  },
  page_set_run_enabled: function (enabled) {
    Module.page.setRunEnabled(enabled !== 0);
  },
  page_show_clock: function (caption) {
    Module.page.showClock(UTF8ToString(caption));
  },
  page_describe_picture: function (description) {
    Module.page.describePicture(UTF8ToString(description));
  },
  page_picture_changed: function () {
    Module.page.pictureChanged();
  },
  // page_data.js: the table and graphs follow the samples.
  page_samples_changed: function () {
    if (Module.dataView) Module.dataView.samplesChanged();
  },
});
