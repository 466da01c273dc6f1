// The page's controls, wired to the program once it has started. The run
// loop calls Module.page (page_library.js); the controls call the program's
// entry points (page.cpp).

// The frame as laid out on the desktop, in pixels at 15 twips each.
var kFrameWidth = 777;
var kFrameHeight = 553;
var kSpeedSmallChange = 10;
var kSpeedLargeChange = 50;

// After main(), which makes the window.
Module.postRun = function () {
  var byId = function (id) { return document.getElementById(id); };
  var windowBox = byId('window');
  var frame = byId('frame');
  var canvas = byId('picture');
  var context = canvas.getContext('2d');
  var run = byId('run');
  var speed = byId('speed');
  var clock = byId('clock');
  var message = byId('message');
  var paintPending = false;
  var quit = false;

  var say = function (sentence) { message.textContent = sentence; };

  function describeSpeed() {
    speed.setAttribute('aria-description', pageArg(qsTranslate('trajectoire::MainWindow',
        '%1 time steps per simulated second; more is slower. Takes effect at the next RUN.'), speed.value));
  }

  // Copies into the canvas only the rectangles of the image that changed.
  function paint() {
    paintPending = false;
    var count = Module._page_update_image();
    if (count === 0) return;
    var width = Module._page_image_width();
    var height = Module._page_image_height();
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, Module._page_image(), width * height * 4);
    var image = new ImageData(bytes, width, height);
    var rects = Module._page_changed_rects() >> 2;
    for (var i = 0; i < count; ++i) {
      var at = rects + 4 * i;
      context.putImageData(image, 0, 0, HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
    }
    // For the benchmarks: how long after opening the page the picture first showed.
    if (performance.getEntriesByName('first picture').length === 0) performance.mark('first picture');
  }

  // The frame fits its room (the browser's window, less the data view's share
  // when it is open), centred across it and a third of the free height down,
  // as the desktop places it on the screen, with the lesson's bar under it, as
  // tall as it wraps at the frame's width; the picture is drawn again at the
  // screen's pixels for that size.
  function layOut() {
    var room = { width: windowBox.clientWidth, height: windowBox.clientHeight };
    var bar = Module.lessonBar;
    // The bar as wide as the frame; where that leaves the frame no room (a
    // narrow screen, where the bar wraps more the smaller the frame), one row
    // across the window, which scrolls.
    var below = 0;
    var zoom = 1;
    for (var pass = 0; pass < 4; ++pass) {
      zoom = Math.min(room.width / kFrameWidth, (room.height - below) / kFrameHeight);
      var needed = bar ? bar.heightAt(kFrameWidth * zoom) : 0;
      if (needed <= below) break;
      below = needed;
    }
    var barAcross = bar && (below > room.height - kFrameHeight * zoom || zoom <= 0);
    if (barAcross) {
      below = bar.heightAt(room.width, true);
      zoom = Math.min(room.width / kFrameWidth, (room.height - below) / kFrameHeight);
    }
    zoom = Math.max(0.1, zoom);
    windowBox.style.setProperty('--zoom', String(zoom));
    var left = (room.width - kFrameWidth * zoom) / 2;
    var top = Math.max(0, (room.height - below - kFrameHeight * zoom) / 3);
    frame.style.left = left + 'px';
    frame.style.top = top + 'px';
    if (bar) {
      bar.place(barAcross ? 0 : left, top + kFrameHeight * zoom, barAcross ? room.width : kFrameWidth * zoom, barAcross);
    }
    var ratio = window.devicePixelRatio || 1;
    if (!Module._page_set_pixel_scale(zoom * ratio)) return;
    var width = Module._page_image_width();
    var height = Module._page_image_height();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    paint();
  }

  function save() {
    if (quit) return;
    say('');
    try {
      var length = Module._page_make_picture_file();
      if (length === 0) {
        say(pageArg(qsTranslate('Page', 'The picture could not be saved: %1'),
                    UTF8ToString(Module._page_picture_file_error())));
        return;
      }
      var start = Module._page_picture_file_bytes();
      var file = new Blob([HEAPU8.slice(start, start + length)], { type: 'image/gif' });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = 'Trajectoire.gif';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    } catch (error) {
      say(pageArg(qsTranslate('Page', 'The picture could not be downloaded: %1'), error.message));
    }
  }

  // A page cannot close a tab it did not open: the run ends, the program
  // draws nothing more, and the page says so, with a way to start again.
  function quitProgram() {
    quit = true;
    Module._page_quit();
    Module.dataView.close();
    Module.experimentPanel.close();
    windowBox.classList.add('hidden');
    byId('ended').classList.remove('hidden');
    byId('again').focus();
  }

  function toggleFullScreen() {
    var request = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
    if (request && request.catch) request.catch(function () { say(qsTranslate('Page', 'This browser refused the full screen.')); });
  }

  Module.page = {
    speedValue: function () { return speed.valueAsNumber; },
    setRunEnabled: function (enabled) {
      // Disabled, "RUN" hands the focus on to "STOP", as on the desktop, and takes it back.
      if (!enabled && document.activeElement === run) byId('stop').focus();
      run.disabled = !enabled;
    },
    showClock: function (caption) {
      clock.removeAttribute('aria-label');
      clock.textContent = caption;
    },
    // The description, and a region that says it again at every step, as the desktop's accessible description.
    describePicture: function (description) {
      canvas.setAttribute('aria-description', description);
      byId('said').textContent = description;
    },
    pictureChanged: function () {
      if (paintPending) return;
      paintPending = true;
      requestAnimationFrame(paint);
    },
  };

  run.addEventListener('click', function () {
    if (quit || run.disabled) return;
    var runHadFocus = document.activeElement === run;
    Promise.resolve(Module.ccall('page_run', null, [], [], { async: true })).then(function () {
      if (runHadFocus && document.activeElement === byId('stop')) run.focus();
    }, function (error) {
      Module.failedStart(error && error.message ? error.message : String(error));
    });
  });
  byId('stop').addEventListener('click', function () { Module._page_stop(); });
  byId('save').addEventListener('click', save);
  byId('quit').addEventListener('click', quitProgram);
  byId('again').addEventListener('click', function () { location.reload(); });
  byId('fullScreen').addEventListener('click', toggleFullScreen);
  speed.addEventListener('input', describeSpeed);
  // The desktop's scroll bar: the arrows step by 10, Page Up and Down by 50.
  speed.addEventListener('keydown', function (event) {
    var steps = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[event.key] * kSpeedSmallChange ||
                { PageUp: 1, PageDown: -1 }[event.key] * kSpeedLargeChange;
    if (!steps) return;
    event.preventDefault();
    speed.value = String(Math.min(1000, Math.max(10, speed.valueAsNumber + steps)));
    speed.dispatchEvent(new Event('input', { bubbles: true }));
    speed.dispatchEvent(new Event('change', { bubbles: true }));
  });
  document.addEventListener('keydown', function (event) {
    if (event.defaultPrevented) return;
    if ((event.ctrlKey || event.metaKey) && (event.key === 's' || event.key === 'S')) {
      event.preventDefault();
      save();
    } else if (event.key === 'F11') {
      event.preventDefault();
      toggleFullScreen();
    }
  });
  window.addEventListener('resize', layOut);

  describeSpeed();
  Module._page_describe_again();
  windowBox.classList.remove('hidden');
  var shell = { say: say, layOut: layOut, ended: function () { return quit; } };
  startDataView(shell);
  startExperimentPanel(shell);
  layOut();
  canvas.focus();
  Module.started = true;
  document.documentElement.dataset.started = 'true';
};
