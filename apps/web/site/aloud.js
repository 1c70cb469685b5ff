// Read aloud: each utterance spoken by the browser's speech synthesis in a Hungarian voice, a
// new one interrupting the one still spoken. Without a Hungarian voice the page says so, in
// words and aloud, and goes on with the browser's own voice for the language.
'use strict';

(function () {
  const button = document.getElementById('aloud');
  const note = document.getElementById('tools-note');
  const say = qrxWords.say;
  const synth = window.speechSynthesis;
  let on = false;
  // The reader's own words for turning it on and off and for a missing voice.
  let fixed = { on: '', off: '', noVoice: '' };

  qrxPage.ready.push(() => {
    const word = (i) => Module.ccall('web_reading_words', 'string', ['number'], [i]);
    fixed = { on: word(0), off: word(1), noVoice: word(2) };
  });

  // Voices may come a moment after the page loads.
  function voices() {
    const now = synth.getVoices();
    if (now.length) return Promise.resolve(now);
    return new Promise((resolve) => {
      const done = () => resolve(synth.getVoices());
      synth.addEventListener('voiceschanged', done, { once: true });
      setTimeout(done, 1000);
    });
  }

  let voice = null;
  function speak(text, interrupt) {
    if (interrupt) synth.cancel();
    const u = new SpeechSynthesisUtterance(text);
    u.lang = voice ? voice.lang : 'hu-HU';
    if (voice) u.voice = voice;
    synth.speak(u);
  }

  function tell(text, lang) {
    note.textContent = text;
    if (lang) note.lang = lang;
    else note.removeAttribute('lang');
  }

  button.addEventListener('click', async () => {
    on = !on;
    button.setAttribute('aria-pressed', String(on));
    qrxPage.backToReader();
    if (!synth) {
      if (on) tell(say('noSpeech'));
      return;
    }
    if (!on) {
      speak(fixed.off, true);
      tell('');
      return;
    }
    voice = (await voices()).find((v) => /^hu(\b|[-_])/i.test(v.lang)) || null;
    speak(fixed.on, true);
    if (voice) {
      tell('');
    } else {
      speak(fixed.noVoice, false);
      if (say('noVoice')) tell(say('noVoice'));
      else tell(fixed.noVoice, 'hu');
    }
  });

  qrxPage.hearers.push((u) => {
    if (on && synth) speak(u.text, true);
  });
})();
