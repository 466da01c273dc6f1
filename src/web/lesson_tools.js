// The lesson's tools in the page: the desktop's keys V, A, C, D, P, S,
// Shift+S, Ctrl+E and E, a bar of buttons for the same under the frame (a
// tablet has no keys), the picture's menu on a tap or a right click, and the
// speed, experiment, frame and tools kept in the page's address and, where the
// browser allows, its local storage. The program keeps the tools and the
// pause; the page only carries them.

// The tools switched on, as the program was last told them.
var lessonTools = { cartView: false, vectors: false, components: false, deltaV: false };

// The settings as the address's fragment writes them, in the command line's
// words: "speed=10&cart-speed=80&cart-acceleration=-5&view=cart&vectors&components&delta-v".
// Only what differs from the start is written, so that a page at its start
// has none. The experiment's words and values are page_experiment.js's.
var kSpeedAtStart = 100;
var kSettingsKey = 'trajectoire.settings';
var kToolWords = { vectors: 'vectors', components: 'components', deltaV: 'delta-v' };

function settingsAtStart() {
  return { speed: kSpeedAtStart, experiment: lessonExperiment(),
           tools: { cartView: false, vectors: false, components: false, deltaV: false } };
}

// The settings a fragment or a stored text gives, or null when it names none.
// A value that does not read, or is out of its range, is left out, as the speed's is.
function readSettings(text) {
  var settings = settingsAtStart();
  var named = false;
  String(text || '').replace(/^#/, '').split('&').forEach(function (part) {
    var equals = part.indexOf('=');
    var word = decodeURIComponent(equals < 0 ? part : part.slice(0, equals));
    var value = equals < 0 ? null : decodeURIComponent(part.slice(equals + 1));
    var which = experimentWordIndex(word);
    var experimentValue = which >= 0 && value !== null ? readExperimentValue(value, which) : NaN;
    if (word === 'speed' && /^[0-9]+$/.test(value || '') && +value >= 10 && +value <= 1000) {
      settings.speed = +value;
      named = true;
    } else if (!Number.isNaN(experimentValue)) {
      settings.experiment[which] = experimentValue;
      named = true;
    } else if (word === 'view' && (value === 'cart' || value === 'ground')) {
      settings.tools.cartView = value === 'cart';
      named = true;
    } else {
      for (var tool in kToolWords) {
        if (kToolWords[tool] === word && value === null) {
          settings.tools[tool] = true;
          named = true;
        }
      }
    }
  });
  return named ? settings : null;
}

function experimentWordIndex(word) {
  return kExperimentValues.findIndex(function (value) { return value.word === word; });
}

function writeSettings(speed, experiment, tools) {
  var parts = [];
  if (speed !== kSpeedAtStart) parts.push('speed=' + speed);
  var lesson = lessonExperiment();
  kExperimentValues.forEach(function (value, which) {
    if (experiment[which] !== lesson[which]) parts.push(value.word + '=' + String(experiment[which]));
  });
  if (tools.cartView) parts.push('view=cart');
  for (var tool in kToolWords) {
    if (tools[tool]) parts.push(kToolWords[tool]);
  }
  return parts.join('&');
}

if (!Module.animationWorker) {
  var pagePostRun = Module.postRun;
  Module.postRun = function () {
    var byId = function (id) { return document.getElementById(id); };
    var speed = byId('speed');
    var canvas = byId('picture');
    var running = false;
    var menu = null;
    var storeTimer = 0;

    var paused = function () { return Module._page_paused() !== 0; };

    // The bar: a button for each tool, the pause and steps, and the animation.
    var bar = document.createElement('div');
    bar.id = 'lessonBar';
    var buttons = {};
    function addButton(name, keys, shown, pressable, action) {
      var button = document.createElement('button');
      button.type = 'button';
      button.id = name + 'Button';
      button.textContent = toolTexts.get(name, kAnimationFileName);
      button.title = button.textContent + ' (' + shown + ')';
      button.setAttribute('aria-keyshortcuts', keys);
      if (pressable) button.setAttribute('aria-pressed', 'false');
      button.addEventListener('click', action);
      bar.appendChild(button);
      buttons[name] = button;
    }
    function addGap() {
      var gap = document.createElement('span');
      gap.className = 'gap';
      bar.appendChild(gap);
    }

    function setTools(tools) {
      lessonTools = { cartView: tools.cartView, vectors: tools.vectors, components: tools.components, deltaV: tools.deltaV };
      Module._page_set_tools(+tools.cartView, +tools.vectors, +tools.components, +tools.deltaV);
      showState();
      keepSettings();
    }
    function toggleTool(tool) {
      var tools = Object.assign({}, lessonTools);
      tools[tool] = !tools[tool];
      setTools(tools);
    }
    function togglePause() {
      if (!running) return;
      if (paused()) {
        Module._page_resume();
      } else {
        Module._page_pause();
      }
      showState();
    }
    function stepOnce() { if (paused()) Module._page_step_once(); }
    function stepSecond() { if (paused()) Module._page_step_one_second(); }

    addButton('cartView', 'V', 'V', true, function () { toggleTool('cartView'); });
    addButton('vectors', 'A', 'A', true, function () { toggleTool('vectors'); });
    addButton('components', 'C', 'C', true, function () { toggleTool('components'); });
    addButton('deltaV', 'D', 'D', true, function () { toggleTool('deltaV'); });
    addGap();
    addButton('pause', 'P', 'P', true, togglePause);
    addButton('stepOnce', 'S', 'S', false, stepOnce);
    addButton('stepSecond', 'Shift+S', 'Shift+S', false, stepSecond);
    addGap();
    addButton('exportAnimation', 'Control+E', 'Ctrl+E', false, function () { Module.exportAnimation(); });
    addButton('experiment', 'E', 'E', false, function () { Module.experimentPanel.toggle(buttons.experiment); });
    buttons.experiment.title = toolTexts.get('experimentMenu') + ' (E)';
    buttons.experiment.setAttribute('aria-expanded', 'false');
    buttons.experiment.setAttribute('aria-controls', 'experiment');
    byId('window').insertBefore(bar, byId('fullScreen'));

    // The pause and the steps mean something only during a run, the steps only while it is held.
    function showState() {
      buttons.cartView.setAttribute('aria-pressed', String(lessonTools.cartView));
      buttons.vectors.setAttribute('aria-pressed', String(lessonTools.vectors));
      buttons.components.setAttribute('aria-pressed', String(lessonTools.components));
      buttons.deltaV.setAttribute('aria-pressed', String(lessonTools.deltaV));
      var held = running && paused();
      buttons.pause.setAttribute('aria-pressed', String(held));
      buttons.pause.disabled = !running;
      buttons.stepOnce.disabled = !held;
      buttons.stepSecond.disabled = !held;
      if (menu) showMenuState();
    }

    // The frame's layout leaves room for the bar below it, as tall as it wraps at the frame's width.
    var placedHeight = 0;
    Module.lessonBar = {
      // `across`: one row across the window, which scrolls, where the frame leaves the bar no room.
      heightAt: function (width, across) {
        bar.classList.toggle('across', across === true);
        bar.style.width = width + 'px';
        return bar.offsetHeight;
      },
      place: function (left, top, width, across) {
        bar.classList.toggle('across', across === true);
        bar.style.left = left + 'px';
        bar.style.top = top + 'px';
        bar.style.width = width + 'px';
        placedHeight = bar.offsetHeight;
      },
    };
    // Texts that change (another language, a font come late) may wrap the bar otherwise: the frame makes room again.
    if (window.ResizeObserver) {
      new ResizeObserver(function () {
        if (bar.offsetHeight !== placedHeight) window.dispatchEvent(new Event('resize'));
      }).observe(bar);
    }

    // The picture's menu, as the desktop's right click offers it: on a tap,
    // a right click, a long press or the menu key.
    var kMenuItems = [
      { text: function () { return 'SAVE'; }, keys: 'Control+S', shown: 'Ctrl+S', act: function () { byId('save').click(); } },
      { name: 'exportAnimation', keys: 'Control+E', shown: 'Ctrl+E', act: function () { Module.exportAnimation(); } },
      { name: 'fitToScreen', keys: 'F11', shown: 'F11', act: function () { byId('fullScreen').click(); } },
      { name: 'experimentMenu', keys: 'E', shown: 'E', act: function () { Module.experimentPanel.toggle(); } },
      null,
      { name: 'cartView', keys: 'V', shown: 'V', checked: function () { return lessonTools.cartView; }, act: function () { toggleTool('cartView'); } },
      { name: 'vectors', keys: 'A', shown: 'A', checked: function () { return lessonTools.vectors; }, act: function () { toggleTool('vectors'); } },
      { name: 'components', keys: 'C', shown: 'C', checked: function () { return lessonTools.components; }, act: function () { toggleTool('components'); } },
      { name: 'deltaV', keys: 'D', shown: 'D', checked: function () { return lessonTools.deltaV; }, act: function () { toggleTool('deltaV'); } },
      null,
      { name: 'pause', keys: 'P', shown: 'P', checked: function () { return running && paused(); }, enabled: function () { return running; }, act: togglePause },
      { name: 'stepOnce', keys: 'S', shown: 'S', enabled: function () { return running && paused(); }, act: stepOnce },
      { name: 'stepSecond', keys: 'Shift+S', shown: 'Shift+S', enabled: function () { return running && paused(); }, act: stepSecond },
    ];

    function showMenuState() {
      menu.querySelectorAll('[role^="menuitem"]').forEach(function (entry) {
        var item = kMenuItems[+entry.dataset.item];
        if (item.checked) entry.setAttribute('aria-checked', String(item.checked()));
        var enabled = !item.enabled || item.enabled();
        entry.disabled = !enabled;
        entry.setAttribute('aria-disabled', String(!enabled));
      });
    }

    function closeMenu(focusPicture) {
      if (!menu) return;
      menu.remove();
      menu = null;
      if (focusPicture) canvas.focus();
    }

    function openMenu(x, y) {
      closeMenu(false);
      menu = document.createElement('div');
      menu.id = 'pictureMenu';
      menu.setAttribute('role', 'menu');
      kMenuItems.forEach(function (item, index) {
        if (!item) {
          var line = document.createElement('div');
          line.setAttribute('role', 'separator');
          menu.appendChild(line);
          return;
        }
        var entry = document.createElement('button');
        entry.type = 'button';
        entry.dataset.item = String(index);
        entry.setAttribute('role', item.checked ? 'menuitemcheckbox' : 'menuitem');
        entry.setAttribute('aria-keyshortcuts', item.keys);
        entry.tabIndex = -1;
        var text = document.createElement('span');
        text.textContent = item.text ? item.text() : toolTexts.get(item.name, kAnimationFileName);
        var key = document.createElement('span');
        key.className = 'key';
        key.textContent = item.shown;
        key.setAttribute('aria-hidden', 'true');
        entry.append(text, key);
        entry.addEventListener('click', function () {
          closeMenu(true);
          item.act();
        });
        menu.appendChild(entry);
      });
      byId('window').appendChild(menu);
      showMenuState();
      // Where it was asked for, kept on the screen.
      var width = menu.offsetWidth;
      var height = menu.offsetHeight;
      menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + 'px';
      menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + 'px';
      moveInMenu(0, 1);
    }

    // The arrow keys go from one enabled entry to the next, round the ends.
    function moveInMenu(from, direction) {
      var entries = Array.prototype.filter.call(menu.querySelectorAll('[role^="menuitem"]'),
                                                function (entry) { return !entry.disabled; });
      if (entries.length === 0) return;
      var at = entries.indexOf(document.activeElement);
      var next = at < 0 ? (direction > 0 ? 0 : entries.length - 1) : (at + direction + entries.length) % entries.length;
      entries[next].focus();
    }

    var lastPointer = 'mouse';
    canvas.addEventListener('pointerdown', function (event) { lastPointer = event.pointerType; });
    canvas.addEventListener('click', function (event) {
      if (lastPointer === 'mouse') return;
      openMenu(event.clientX, event.clientY);
    });
    canvas.addEventListener('contextmenu', function (event) {
      event.preventDefault();
      var box = canvas.getBoundingClientRect();
      // From the menu key the browser gives no pointer: the menu opens at the picture's corner.
      var fromKey = event.clientX === 0 && event.clientY === 0;
      openMenu(fromKey ? box.left + 8 : event.clientX, fromKey ? box.top + 8 : event.clientY);
    });
    document.addEventListener('pointerdown', function (event) {
      if (menu && !menu.contains(event.target)) closeMenu(false);
    }, true);

    document.addEventListener('keydown', function (event) {
      if (menu && menu.contains(document.activeElement)) {
        var moves = { ArrowDown: 1, ArrowUp: -1, Home: 1, End: -1 };
        if (event.key === 'Escape' || event.key === 'Tab') {
          event.preventDefault();
          closeMenu(true);
          return;
        }
        if (moves[event.key]) {
          event.preventDefault();
          if (event.key === 'Home' || event.key === 'End') document.activeElement.blur();
          moveInMenu(0, moves[event.key]);
          return;
        }
      }
      // Once "QUIT" has ended the program, its keys do nothing.
      if (event.altKey || byId('window').classList.contains('hidden')) return;
      var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
      if (event.ctrlKey || event.metaKey) {
        if (key === 'e' && !event.shiftKey) {
          event.preventDefault();
          Module.exportAnimation();
        }
        return;
      }
      var plain = {
        v: function () { toggleTool('cartView'); },
        a: function () { toggleTool('vectors'); },
        c: function () { toggleTool('components'); },
        d: function () { toggleTool('deltaV'); },
        e: function () { Module.experimentPanel.toggle(); },
        p: togglePause,
        s: stepOnce,
      };
      if (key === 's' && event.shiftKey) {
        event.preventDefault();
        stepSecond();
      } else if (plain[key] && !event.shiftKey) {
        event.preventDefault();
        plain[key]();
      }
    });

    // The address keeps the settings at once; the local storage too, where
    // the browser allows it (a page from disk or a private window may refuse).
    function keepSettings() {
      var text = writeSettings(speed.valueAsNumber, Module.experimentPanel.values(), lessonTools);
      if (('#' + text) !== location.hash && (text !== '' || location.hash !== '')) {
        var address = location.href.replace(/#.*$/, '') + (text ? '#' + text : '');
        try {
          history.replaceState(history.state, '', address);
        } catch (refused) {
          location.replace(text ? '#' + text : '#');
        }
      }
      try {
        localStorage.setItem(kSettingsKey, text);
      } catch (refused) {
        // Kept in the address only.
      }
    }
    function storedSettings() {
      try {
        return readSettings(localStorage.getItem(kSettingsKey));
      } catch (refused) {
        return null;
      }
    }
    function applySettings(settings) {
      if (speed.valueAsNumber !== settings.speed) {
        speed.value = String(settings.speed);
        speed.dispatchEvent(new Event('input', { bubbles: true }));
      }
      Module.experimentPanel.setValues(settings.experiment);
      var tools = settings.tools;
      var same = Object.keys(tools).every(function (tool) { return tools[tool] === lessonTools[tool]; });
      if (!same) setTools(tools);
    }
    // A slider dragged tells every value it passes: the address is written once it rests.
    var keepSoon = function () {
      clearTimeout(storeTimer);
      storeTimer = setTimeout(keepSettings, 250);
    };
    speed.addEventListener('input', keepSoon);
    window.addEventListener('hashchange', function () {
      applySettings(readSettings(location.hash) || settingsAtStart());
    });

    pagePostRun();
    Module.experimentPanel.onChange(keepSoon);
    Module.experimentPanel.opened = function (open) {
      buttons.experiment.setAttribute('aria-expanded', String(open));
    };

    var page = Module.page;
    var setRunEnabled = page.setRunEnabled;
    page.setRunEnabled = function (enabled) {
      setRunEnabled(enabled);
      running = !enabled;
      showState();
    };
    showState();
    var settings = readSettings(location.hash) || storedSettings();
    if (settings) {
      applySettings(settings);
      keepSettings();
    }
  };
}
