// Ctrl+E in the page: "Trajectoire-animation.gif", the desktop's very bytes
// for the speed, tools and experiment of the moment, made by a second copy of the program
// in a Worker, so that the page, and a run on it, never wait for it. The
// worker is this very script, started from its own text; Cancel ends it.

// The page's script, whose text starts the worker: only while it runs is it
// the current script.
var pageScript = typeof document !== 'undefined' ? document.currentScript : null;

// The program as the build packed it into the page (unpacked_program.js), for the worker to unpack.
function packedProgram() {
  var packed = document.getElementById('packedProgram');
  return packed ? packed.textContent : undefined;
}

if (Module.animationWorker) {
  // In the worker: the program without its window (no main), one export, its progress and its bytes.
  var lastPercent = -1;
  Module.onAnimationProgress = function (stepsDone, stepCount) {
    var percent = Math.floor((100 * stepsDone) / stepCount);
    if (percent === lastPercent) return;
    lastPercent = percent;
    postMessage({ percent: percent });
  };
  Module.postRun = function () {
    var asked = Module.animationWorker;
    var tools = asked.tools;
    var experiment = asked.experiment;
    var length = Module._page_make_animation(asked.speed, +tools.cartView, +tools.vectors, +tools.components,
                                             +tools.deltaV, experiment[0], experiment[1], experiment[2], experiment[3]);
    if (length === 0) {
      postMessage({ error: UTF8ToString(Module._page_animation_error()) });
      return;
    }
    var start = Module._page_animation_bytes();
    var bytes = HEAPU8.slice(start, start + length);
    Module._page_forget_animation();
    postMessage({ bytes: bytes.buffer }, [bytes.buffer]);
  };
} else {
  // The export going on, if any: its worker and its progress window.
  var animationExport = null;

  Module.exportAnimation = function () {
    var byId = function (id) { return document.getElementById(id); };
    // Once "QUIT" has ended the program, nothing more is made.
    if (animationExport || !pageScript || !Module.started || byId('window').classList.contains('hidden')) return;
    var say = function (sentence) { byId('message').textContent = sentence; };
    var failed = function (why) {
      say(toolTexts.get('exportFailed', kAnimationFileName) + (why ? ' ' + why : ''));
    };
    var asked = { speed: byId('speed').valueAsNumber, tools: Object.assign({}, lessonTools),
                  experiment: Module.experimentPanel.values() };

    var box = document.createElement('div');
    box.id = 'animationProgress';
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-labelledby', 'animationProgressText');
    var text = document.createElement('p');
    text.id = 'animationProgressText';
    text.textContent = toolTexts.get('exporting', kAnimationFileName);
    var bar = document.createElement('progress');
    bar.max = 100;
    bar.setAttribute('aria-labelledby', 'animationProgressText');
    var cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.textContent = toolTexts.get('cancel');
    box.append(text, bar, cancel);
    byId('window').appendChild(box);
    var focusBefore = document.activeElement;
    cancel.focus();

    var address = URL.createObjectURL(new Blob(
        ['var Module = ' + JSON.stringify({ animationWorker: asked, noInitialRun: true, packedProgram: packedProgram() }) +
             ';\n', pageScript.textContent],
        { type: 'text/javascript' }));
    var worker = null;
    var ended = false;
    var end = function () {
      if (ended) return;
      ended = true;
      byId('quit').removeEventListener('click', end);
      if (worker) worker.terminate();
      URL.revokeObjectURL(address);
      box.remove();
      if (document.activeElement === cancel || document.activeElement === document.body) {
        (focusBefore && document.contains(focusBefore) ? focusBefore : byId('picture')).focus();
      }
      animationExport = null;
    };
    animationExport = { end: end };
    cancel.addEventListener('click', end);
    // "QUIT" ends the program: its animation too, which would otherwise download after it.
    byId('quit').addEventListener('click', end);
    box.addEventListener('keydown', function (event) {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      end();
    });
    try {
      worker = new Worker(address);
    } catch (refused) {
      end();
      failed(refused.message);
      return;
    }
    worker.onmessage = function (event) {
      if (ended) return;
      var answer = event.data;
      if (answer.percent !== undefined) {
        bar.value = answer.percent;
        return;
      }
      end();
      if (answer.error !== undefined) {
        failed(answer.error);
        return;
      }
      try {
        var link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([answer.bytes], { type: 'image/gif' }));
        link.download = kAnimationFileName;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
      } catch (error) {
        failed(error.message);
      }
    };
    worker.onerror = function (event) {
      event.preventDefault();
      if (ended) return;
      end();
      failed(event.message || '');
    };
  };
}
