// The program arrives gzipped in the page (pack_page.py); the browser's own
// DecompressionStream unpacks it before WebAssembly compiles it.
(function () {
  var packed = document.getElementById('packedProgram');
  if (!packed) return;  // a page linked but not packed carries its program as the linker left it
  Module.instantiateWasm = function (imports, receiveInstance) {
    if (typeof DecompressionStream !== 'function') {
      Module.failedStart('this browser has no DecompressionStream to unpack it');
      return {};
    }
    var text = atob(packed.textContent);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    var unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    new Response(unpacked).arrayBuffer()
        .then(function (program) { return WebAssembly.instantiate(program, imports); })
        .then(function (result) { receiveInstance(result.instance, result.module); })
        .catch(function (why) { Module.failedStart(String(why)); });
    return {};
  };
})();
