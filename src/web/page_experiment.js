// E in the page: the experiment's four values, as the desktop's "Experiment"
// window sets them: a number box and a slider each, with its unit, in the
// range the program allows, and a button back to the lesson's values. The
// values apply from the next "RUN". The program (page.cpp) says the ranges,
// the lesson's values and what a typed or linked value reads as, so that the
// page, the address and the command line take the same numbers.

// The desktop's texts, by the context and source its translations know them by.
var kExperimentWords = {
  title: ['trajectoire::ExperimentPanel', 'Experiment'],
  menu: ['trajectoire::MainWindow', 'Experiment: speeds, gravity, braking'],
  lessons: ['trajectoire::ExperimentPanel', "Back to the lesson's values"],
  note: ['trajectoire::ExperimentPanel', 'Takes effect at the next RUN.'],
  speedUnit: ['trajectoire::ExperimentPanel', 'units/s'],
  accelerationUnit: ['trajectoire::ExperimentPanel', 'units/s²'],
  close: ['trajectoire::DataWindow', 'Close'],
  // The page's own: the desktop's window closes by its title bar.
  closeTip: ['Page', QT_TRANSLATE_NOOP('Page', 'Closes this panel (E, Escape)')],
};

// In the order of the program's values (trajectoire::ExperimentValue), each
// by the command line's word for it; the spin boxes' steps, and their tenths.
var kExperimentValues = [
  { word: 'cart-speed', id: 'cartSpeed', name: "Cart's speed at the throw", unit: 'speedUnit', step: 1 },
  { word: 'throw-speed', id: 'throwSpeed', name: "Throw's upward speed", unit: 'speedUnit', step: 1 },
  { word: 'gravity', id: 'gravity', name: 'Gravity', unit: 'accelerationUnit', step: 0.1 },
  { word: 'cart-acceleration', id: 'cartAcceleration', name: "Cart's acceleration (negative brakes)",
    unit: 'accelerationUnit', step: 1 },
];
var kExperimentTenths = 10;
// Page Up and Down move ten steps, as the desktop's spin boxes; its sliders' page is a whole unit.
var kExperimentPage = 10;
// The panel's width beside the frame, in CSS pixels: its longest name on two lines at most.
var kExperimentBesideWidth = 300;
// Below the frame, at most this share of the window's height: the rest scrolls.
var kExperimentBelowShare = 0.45;

function experimentWord(key) {
  return qsTranslate(kExperimentWords[key][0], kExperimentWords[key][1]);
}

// The lesson's values, as the program has them.
function lessonExperiment() {
  return kExperimentValues.map(function (value, which) { return Module._page_experiment_lessons(which); });
}

// A value as the address or the command line writes it, or NaN where it is
// none or out of its range: the program's own reading.
function readExperimentValue(text, which) {
  return Module.ccall('page_read_experiment_value', 'number', ['string', 'number'], [String(text), which]);
}

// The experiment the next run plays, as the panel and the address last set it.
var experimentValues = null;

function startExperimentPanel(shell) {
  var byId = function (id) { return document.getElementById(id); };
  var lesson = lessonExperiment();
  experimentValues = lesson.slice();
  var changed = function () {};

  var panel = document.createElement('section');
  panel.id = 'experiment';
  panel.className = 'hidden';
  panel.setAttribute('aria-labelledby', 'experimentTitle');
  var heading = document.createElement('h2');
  heading.id = 'experimentTitle';
  heading.textContent = experimentWord('title');
  var rowsBox = document.createElement('div');
  rowsBox.id = 'experimentRows';
  panel.append(heading, rowsBox);

  var written = function (value) { return String(value).replace('.', Module.decimalSeparator); };
  var rows = kExperimentValues.map(function (value, which) {
    var least = Module._page_experiment_least(which);
    var most = Module._page_experiment_most(which);
    var name = qsTranslate('trajectoire::ExperimentPanel', value.name);
    var unit = experimentWord(value.unit);
    var label = document.createElement('label');
    label.id = value.id + 'Label';
    label.htmlFor = value.id + 'Entry';
    label.textContent = name;
    var entry = document.createElement('input');
    entry.type = 'number';
    entry.id = value.id + 'Entry';
    entry.min = String(least);
    entry.max = String(most);
    entry.step = 'any';
    entry.inputMode = 'decimal';
    var unitText = document.createElement('span');
    unitText.id = value.id + 'Unit';
    unitText.className = 'unit';
    unitText.textContent = unit;
    entry.setAttribute('aria-describedby', unitText.id);
    var box = document.createElement('span');
    box.className = 'entry';
    box.append(entry, unitText);
    var slider = document.createElement('input');
    slider.type = 'range';
    slider.id = value.id + 'Slider';
    slider.min = String(least);
    slider.max = String(most);
    slider.step = String(1 / kExperimentTenths);
    slider.setAttribute('aria-labelledby', label.id);
    var line = document.createElement('div');
    line.className = 'experimentLine';
    line.append(box, slider);
    var group = document.createElement('div');
    group.className = 'experimentValue';
    group.append(label, line);
    rowsBox.appendChild(group);
    return { value: value, least: least, most: most, unit: unit, entry: entry, slider: slider };
  });

  var note = document.createElement('p');
  note.id = 'experimentNote';
  note.textContent = experimentWord('note');
  var buttons = document.createElement('div');
  buttons.id = 'experimentButtons';
  var lessonButton = document.createElement('button');
  lessonButton.type = 'button';
  lessonButton.id = 'experimentLessons';
  lessonButton.textContent = experimentWord('lessons');
  var closeButton = document.createElement('button');
  closeButton.type = 'button';
  closeButton.id = 'experimentClose';
  closeButton.textContent = experimentWord('close');
  closeButton.title = experimentWord('closeTip');
  buttons.append(lessonButton, closeButton);
  panel.append(note, buttons);
  byId('window').after(panel);

  // Every box and slider shows the values; the program plays them at the next run.
  function show() {
    rows.forEach(function (row, which) {
      var value = experimentValues[which];
      row.entry.value = String(value);
      row.entry.removeAttribute('aria-invalid');
      row.slider.value = String(value);
      row.slider.setAttribute('aria-valuetext', written(value) + ' ' + row.unit);
    });
  }
  function tellProgram() {
    Module._page_set_experiment(experimentValues[0], experimentValues[1], experimentValues[2], experimentValues[3]);
  }
  function setValues(values) {
    var same = values.every(function (value, which) { return value === experimentValues[which]; });
    experimentValues = values.slice();
    show();
    if (same) return;
    tellProgram();
    changed();
  }
  function setValue(which, value) {
    var values = experimentValues.slice();
    values[which] = value;
    setValues(values);
  }
  // In tenths, as the desktop's boxes take them, and never out of the range.
  function tenths(row, value) {
    return Math.min(row.most, Math.max(row.least, Math.round(value * kExperimentTenths) / kExperimentTenths));
  }

  rows.forEach(function (row, which) {
    var entry = row.entry;
    // What is typed is taken once told (Enter, or the box left), in tenths;
    // what does not read as a value in range is never taken, and the box
    // shows the value again: it cannot be entered.
    var commit = function () {
      var value = entry.value === '' ? NaN : readExperimentValue(entry.value, which);
      if (Number.isNaN(value)) {
        show();
      } else {
        setValue(which, tenths(row, value));
        show();
      }
    };
    entry.addEventListener('input', function () {
      var readable = entry.value !== '' && !Number.isNaN(readExperimentValue(entry.value, which));
      if (readable) entry.removeAttribute('aria-invalid'); else entry.setAttribute('aria-invalid', 'true');
    });
    entry.addEventListener('change', commit);
    entry.addEventListener('blur', commit);
    entry.addEventListener('keydown', function (event) {
      var steps = { ArrowUp: 1, ArrowDown: -1, PageUp: kExperimentPage, PageDown: -kExperimentPage }[event.key];
      if (steps && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        commit();
        setValue(which, tenths(row, experimentValues[which] + steps * row.value.step));
      } else if (event.key === 'Enter') {
        commit();
      } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
        // A letter typed into the box is the box's, not one of the page's keys.
        event.stopPropagation();
      }
    });
    row.slider.addEventListener('input', function () { setValue(which, tenths(row, row.slider.valueAsNumber)); });
    row.slider.addEventListener('keydown', function (event) {
      var steps = { PageUp: 1, PageDown: -1 }[event.key];
      if (!steps) return;
      event.preventDefault();
      setValue(which, tenths(row, experimentValues[which] + steps));
    });
  });
  lessonButton.addEventListener('click', function () { setValues(lesson); });

  function isOpen() { return !panel.classList.contains('hidden'); }

  // Beside the frame on a wide screen, on its left, clear of the data view on
  // its right; below it on one upright, as tall as its values need there:
  // the frame keeps the larger share. What does not fit scrolls.
  function placePanel() {
    var width = window.innerWidth;
    var height = window.innerHeight;
    var beside = Math.min(kExperimentBesideWidth, 0.6 * width);
    document.body.dataset.experiment = 'below';
    panel.style.height = 'auto';
    var below = Math.min(Math.ceil(panel.getBoundingClientRect().height), kExperimentBelowShare * height);
    panel.style.height = '';
    var zoomBeside = Math.min((width - beside) / kFrameWidth, height / kFrameHeight);
    var zoomBelow = Math.min(width / kFrameWidth, (height - below) / kFrameHeight);
    var side = zoomBeside >= zoomBelow ? 'beside' : 'below';
    document.body.dataset.experiment = side;
    document.body.style.setProperty('--experiment-size', Math.ceil(side === 'beside' ? beside : below) + 'px');
  }

  function setOpen(open, focusAfter) {
    if (open === isOpen() || (open && shell.ended())) return;
    panel.classList.toggle('hidden', !open);
    if (open) {
      show();
      placePanel();
    } else {
      delete document.body.dataset.experiment;
    }
    if (!shell.ended()) shell.layOut();
    if (open) {
      rows[0].entry.focus();
    } else if (panel.contains(document.activeElement) || document.activeElement === document.body) {
      (focusAfter || byId('picture')).focus();
    }
    Module.experimentPanel.opened(open);
  }

  closeButton.addEventListener('click', function () { setOpen(false); });
  panel.addEventListener('keydown', function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    if (key === 'Escape' || (key === 'e' && event.target.type !== 'number')) {
      event.preventDefault();
      event.stopPropagation();
      setOpen(false);
    }
  });
  window.addEventListener('resize', function () {
    if (!isOpen()) return;
    placePanel();
    shell.layOut();
  });

  Module.experimentPanel = {
    isOpen: isOpen,
    open: function () { setOpen(true); },
    close: function () { setOpen(false); },
    toggle: function (focusAfter) { setOpen(!isOpen(), focusAfter); },
    values: function () { return experimentValues.slice(); },
    lesson: function () { return lesson.slice(); },
    // From the address or the storage: shown, and played at the next run.
    setValues: setValues,
    // Set by the lesson's tools: a change to keep in the address, and the panel opened or closed.
    onChange: function (callback) { changed = callback; },
    opened: function () {},
  };
  show();
}
