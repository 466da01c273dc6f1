// The program arrives gzipped in the page (pack_page.py); the browser's own
// DecompressionStream unpacks it before WebAssembly compiles it.
// The animation's worker has no page: it is handed the packed program.
(function () {
  var packed = typeof document !== 'undefined' ? document.getElementById('packedProgram') : null;
  var packedText = packed ? packed.textContent : Module.packedProgram;
  if (!packedText) return;  // a page linked but not packed carries its program as the linker left it
  // The page says why it cannot start; a worker tells the page.
  var fail = function (why) {
    if (Module.failedStart) Module.failedStart(why);
    else postMessage({ error: why });
  };
  Module.instantiateWasm = function (imports, receiveInstance) {
    if (typeof DecompressionStream !== 'function') {
      fail('this browser has no DecompressionStream to unpack it');
      return {};
    }
    var text = atob(packedText);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    var unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    new Response(unpacked).arrayBuffer()
        .then(function (program) { return WebAssembly.instantiate(program, imports); })
        .then(function (result) { receiveInstance(result.instance, result.module); })
        .catch(function (why) { fail(String(why)); });
    return {};
  };
})();
