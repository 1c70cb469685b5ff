// Where the canvas goes: wholly visible, centred and 4:3 in the room the page's own controls
// leave. The bar of controls goes beside the view or below it, whichever leaves the larger
// canvas; the canvas takes the largest whole multiple of 640×480 of at least 2 that fits
// (sharp pixels), else the largest 4:3 area, below 1× too. Filling (Alt+F11) always takes the
// largest 4:3 area.
'use strict';

(function () {
  const screenWidth = 640, screenHeight = 480;

  // The canvas's size in CSS pixels in a room of width × height.
  function canvasSize(width, height, fill) {
    const k = Math.floor(Math.min(width / screenWidth, height / screenHeight));
    if (!fill && k >= 2) return { width: screenWidth * k, height: screenHeight * k };
    const w = Math.max(0, Math.floor(Math.min(width, height * screenWidth / screenHeight)));
    return { width: w, height: Math.floor(w * screenHeight / screenWidth) };
  }

  const stage = document.getElementById('stage');
  const view = document.getElementById('view');
  const canvas = document.getElementById('screen');
  let fill = false;

  function fit() {
    let best = null;
    for (const side of [false, true]) {
      stage.classList.toggle('side', side);
      const size = canvasSize(view.clientWidth, view.clientHeight, fill);
      if (!best || size.width > best.size.width) best = { side, size };
    }
    stage.classList.toggle('side', best.side);
    // On whole CSS pixels, so that a sharp multiple stays sharp.
    canvas.style.left = Math.floor((view.clientWidth - best.size.width) / 2) + 'px';
    canvas.style.top = Math.floor((view.clientHeight - best.size.height) / 2) + 'px';
    canvas.style.width = best.size.width + 'px';
    canvas.style.height = best.size.height + 'px';
  }

  window.addEventListener('resize', fit);
  // The view's room changes with what is beside it too (the Text view's words, a note).
  if (window.ResizeObserver) new ResizeObserver(fit).observe(view);
  window.addEventListener('orientationchange', fit);
  window.qrxLayout = {
    screenWidth,
    screenHeight,
    canvasSize,
    fit,
    toggleFill() {
      fill = !fill;
      fit();
    },
  };
})();
