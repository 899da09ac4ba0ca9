// The practice page: shows one test at a time from the page's data (the tests as barem.json
// holds them), marks and explains every answer at once, and keeps the student's progress in
// the browser's storage for this page alone. Nothing is fetched and nothing is sent.
'use strict';
(function () {
  const data = JSON.parse(document.getElementById('date').textContent);
  const tests = data.barem.variante;
  const points = data.pagina.puncte;
  const groups = data.pagina.grupe;
  const letters = ['a', 'b', 'c', 'd'];
  // The page's own place in the storage: the command that made it names it.
  const storageKey = 'grafuri-antrenament: ' + data.pagina.comanda;
  let state = loadState();

  // A count with its noun, as Romanian writes it: "niciun punct", "1 punct", "2 puncte",
  // "20 de puncte", "101 puncte".
  function counted(n, one, many, feminine) {
    if (n === 0) return (feminine ? 'nicio ' : 'niciun ') + one;
    if (n === 1) return '1 ' + one;
    const rest = n % 100;
    return n + (rest === 0 || rest >= 20 ? ' de ' : ' ') + many;
  }

  // The progress: the test shown and, per test, the first letter chosen at every item ('' for
  // none yet). Only the first choice counts, as on the exam.
  function freshState() {
    return { test: 0, first: {} };
  }

  function validState(saved) {
    if (!saved || !Number.isInteger(saved.test) || saved.test < 0 || saved.test >= tests.length ||
        typeof saved.first !== 'object' || saved.first === null) return false;
    return Object.keys(saved.first).every(function (t) {
      const choices = saved.first[t];
      return tests[t] !== undefined && Array.isArray(choices) &&
             choices.length === tests[t].itemi.length &&
             choices.every(function (c) { return c === '' || letters.indexOf(c) >= 0; });
    });
  }

  function loadState() {
    try {
      const saved = JSON.parse(window.localStorage.getItem(storageKey));
      if (validState(saved)) return saved;
    } catch (e) {
      // No storage (a private window, or a page opened from a file where the browser keeps
      // none): the progress lasts while the page stays open.
    }
    return freshState();
  }

  function saveState() {
    try {
      window.localStorage.setItem(storageKey, JSON.stringify(state));
    } catch (e) {
      // As above: nothing to keep it in.
    }
  }

  function firstChoices(t) {
    if (!state.first[t]) state.first[t] = tests[t].itemi.map(function () { return ''; });
    return state.first[t];
  }

  function scoreOf(t) {
    const choices = firstChoices(t);
    return tests[t].itemi.reduce(function (sum, item, i) {
      return sum + (choices[i] === item.corect ? points : 0);
    }, 0);
  }

  function finished(t) {
    return state.first[t] !== undefined && state.first[t].every(function (c) { return c !== ''; });
  }

  // An element with a class and a text, both optional.
  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function commandButton(id, text, action) {
    const button = element('button', 'comanda', text);
    button.id = id;
    button.type = 'button';
    button.addEventListener('click', action);
    return button;
  }

  function optionText(item, letter) {
    return letter + ') ' + item.variante[letter];
  }

  // The marks of an answered item: the right option and a wrong first choice, each told in
  // words too; then what the option just chosen means: right with its explanation, or wrong
  // with the error behind it and the right option with its explanation.
  function markItem(t, i, chosen, isFirst) {
    const item = tests[t].itemi[i];
    const first = firstChoices(t)[i];
    const box = document.getElementById('item-' + (i + 1));
    box.querySelectorAll('.varianta').forEach(function (button) {
      const letter = button.dataset.litera;
      const isRight = letter === item.corect, wrongFirst = letter === first && !isRight;
      button.classList.toggle('corecta', isRight);
      button.classList.toggle('gresita', wrongFirst);
      button.querySelector('.semn').textContent =
        isRight ? ' \u2713 răspunsul corect' : wrongFirst ? ' \u2717 prima alegere, greșită' : '';
    });
    const verdict = box.querySelector('.verdict');
    verdict.textContent = '';
    const right = chosen === item.corect;
    let status = right ? 'Corect!' : 'Greșit.';
    if (!isFirst && first !== chosen) {
      status = right ? 'Corect, dar punctajul rămâne cel al primei alegeri.'
                     : 'Și această variantă este greșită.';
    }
    verdict.appendChild(element('p', 'stare', status));
    if (!right) {
      verdict.appendChild(sentence('Ai ales ' + optionText(item, chosen) + ': ', 'motiv',
                                   item.greseli[chosen]));
    }
    verdict.appendChild(sentence((right ? 'Răspunsul ' : 'Răspunsul corect este ') +
                                 optionText(item, item.corect) + ': ', 'explicatie',
                                 item.explicatie));
  }

  // A paragraph: a lead, then a text of the data in a span of its own, then the full stop the
  // data's texts leave out.
  function sentence(lead, className, text) {
    const paragraph = element('p', null, lead);
    paragraph.appendChild(element('span', className, text));
    if (!/[.!?]$/.test(text)) paragraph.appendChild(document.createTextNode('.'));
    return paragraph;
  }

  function choose(t, i, letter) {
    const choices = firstChoices(t);
    const isFirst = choices[i] === '';
    if (isFirst) {
      choices[i] = letter;
      saveState();
    }
    markItem(t, i, letter, isFirst);
    showScore(t);
    if (isFirst) showSummary();
  }

  function itemElement(t, i) {
    const item = tests[t].itemi[i];
    const box = element('article', 'item');
    box.id = 'item-' + (i + 1);
    const heading = element('h3', null, 'Itemul ' + (i + 1) + ' (' +
                                        counted(points, 'punct', 'puncte') + ')');
    heading.id = 'titlu-item-' + (i + 1);
    box.setAttribute('aria-labelledby', heading.id);
    box.appendChild(heading);
    box.appendChild(element('p', 'enunt', item.text));
    const figure = document.getElementById('figura-' + (t + 1) + '-' + (i + 1));
    if (figure) box.appendChild(figure.content.cloneNode(true));
    const options = element('div', 'variante');
    options.setAttribute('role', 'group');
    options.setAttribute('aria-labelledby', heading.id);
    letters.forEach(function (letter) {
      const button = element('button', 'varianta', optionText(item, letter));
      button.type = 'button';
      button.dataset.litera = letter;
      button.appendChild(element('span', 'semn'));
      button.addEventListener('click', function () { choose(t, i, letter); });
      options.appendChild(button);
    });
    box.appendChild(options);
    const verdict = element('div', 'verdict');
    verdict.setAttribute('aria-live', 'polite');
    box.appendChild(verdict);
    return box;
  }

  function showScore(t) {
    const items = tests[t].itemi.length;
    const answered = firstChoices(t).filter(function (c) { return c !== ''; }).length;
    document.getElementById('punctaj').textContent =
      'Punctaj: ' + counted(scoreOf(t), 'punct', 'puncte') + ' din ' + items * points +
      '; ' + answered + ' din ' + counted(items, 'item', 'itemi') + ' au răspuns.';
    const end = document.getElementById('incheiat');
    const next = document.getElementById('urmator');
    if (!finished(t)) {
      end.textContent = '';
      next.disabled = true;
      return;
    }
    end.textContent = 'Testul ' + (t + 1) + ' s-a încheiat: ' +
      counted(scoreOf(t), 'punct', 'puncte') + ' din ' + items * points + '.' +
      (t + 1 === tests.length ? ' A fost ultimul test al paginii.' : '');
    next.disabled = t + 1 === tests.length;
  }

  function showTest() {
    const t = state.test;
    const main = document.getElementById('test');
    main.textContent = '';
    const heading = element('h2', null, 'Testul ' + (t + 1) + ' din ' + tests.length);
    heading.id = 'titlu-test';
    heading.tabIndex = -1;
    main.appendChild(heading);
    const score = element('p', 'punctaj');
    score.id = 'punctaj';
    score.setAttribute('aria-live', 'polite');
    main.appendChild(score);
    tests[t].itemi.forEach(function (item, i) { main.appendChild(itemElement(t, i)); });
    const end = element('p', 'punctaj');
    end.id = 'incheiat';
    end.setAttribute('aria-live', 'polite');
    main.appendChild(end);
    main.appendChild(commandButton('urmator', 'Testul următor', nextTest));
    firstChoices(t).forEach(function (letter, i) {
      if (letter !== '') markItem(t, i, letter, true);
    });
    showScore(t);
  }

  function nextTest() {
    if (!finished(state.test) || state.test + 1 >= tests.length) return;
    state.test++;
    saveState();
    showTest();
    window.scrollTo(0, 0);
    document.getElementById('titlu-test').focus();
  }

  function startAgain() {
    if (!window.confirm('Ștergeți tot progresul de pe această pagină și începeți din nou?')) return;
    try {
      window.localStorage.removeItem(storageKey);
    } catch (e) {
      // Nothing was kept.
    }
    state = freshState();
    showTest();
    showSummary();
    document.getElementById('titlu-test').focus();
  }

  // The kinds of items answered wrong at the first choice, most often first: what to practise.
  function wrongKinds() {
    const counts = {};
    Object.keys(state.first).forEach(function (t) {
      state.first[t].forEach(function (letter, i) {
        if (letter === '') return;
        const item = tests[t].itemi[i];
        const count = counts[item.tip] || (counts[item.tip] = { kind: item.tip, wrong: 0, all: 0 });
        count.all++;
        if (letter !== item.corect) count.wrong++;
      });
    });
    return Object.keys(counts).map(function (k) { return counts[k]; })
      .filter(function (c) { return c.wrong > 0; })
      .sort(function (x, y) {
        return y.wrong - x.wrong || y.wrong / y.all - x.wrong / x.all ||
               (x.kind < y.kind ? -1 : 1);
      });
  }

  function scoreTable() {
    const table = element('table', 'scoruri');
    const head = table.createTHead().insertRow();
    head.appendChild(element('th', null, 'Testul'));
    head.appendChild(element('th', null, 'Punctajul'));
    const body = table.createTBody();
    tests.forEach(function (test, t) {
      if (!finished(t)) return;
      const row = body.insertRow();
      row.insertCell().textContent = String(t + 1);
      row.insertCell().textContent = counted(scoreOf(t), 'punct', 'puncte') + ' din ' +
                                     test.itemi.length * points;
    });
    return table;
  }

  function showSummary() {
    const summary = document.getElementById('rezumat');
    summary.textContent = '';
    const heading = element('h2', null, 'Rezumat');
    heading.id = 'titlu-rezumat';
    summary.appendChild(heading);
    const done = tests.filter(function (test, t) { return finished(t); }).length;
    summary.appendChild(element('p', null, done === 0 ? 'Niciun test încheiat încă.'
      : 'Teste încheiate: ' + done + ' din ' + tests.length + '.'));
    if (done > 0) summary.appendChild(scoreTable());
    summary.appendChild(element('h3', null, 'Ce merită exersat'));
    const kinds = wrongKinds();
    if (kinds.length === 0) {
      summary.appendChild(element('p', 'de-exersat', 'Nicio greșeală până acum.'));
    } else {
      summary.appendChild(element('p', null, 'Tipurile de itemi greșiți la prima alegere, ' +
                                             'cei greșiți mai des întâi:'));
      const list = element('ol', 'de-exersat');
      kinds.forEach(function (c) {
        list.appendChild(element('li', null, c.kind + ' (' + groups[c.kind] + '): ' +
          'greșit la ' + c.wrong + ' din ' + counted(c.all, 'item', 'itemi') + '.'));
      });
      summary.appendChild(list);
    }
    summary.appendChild(commandButton('din-nou', 'Începe din nou', startAgain));
  }

  // The keys a to d choose an option of the item that holds the focus, or of the first item
  // of the test still without an answer.
  function itemForKeys() {
    const t = state.test;
    const focused = document.activeElement && document.activeElement.closest &&
                    document.activeElement.closest('.item');
    if (focused) {
      const i = Number(focused.id.slice('item-'.length)) - 1;
      if (firstChoices(t)[i] === '') return i;
    }
    return firstChoices(t).indexOf('');
  }

  document.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const letter = (event.key || '').toLowerCase();
    if (letters.indexOf(letter) < 0) return;
    const i = itemForKeys();
    if (i < 0) return;
    event.preventDefault();
    choose(state.test, i, letter);
    document.getElementById('item-' + (i + 1))
      .querySelector('[data-litera="' + letter + '"]').focus();
  });

  showTest();
  showSummary();
})();
