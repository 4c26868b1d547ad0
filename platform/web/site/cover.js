// What lies over the canvas: the loading screen, the waiting sign and the messages. index.html has their looks.

const {dataset} = document.body;
const button = document.querySelector('button');
let answer = null;

/** 'loading' before the first picture; after it 'playing', or 'waiting' while the game cannot be drawn. */
export function showState(state) {
  if (dataset.state !== state) dataset.state = state;
}

export function showProgress(fraction) {
  const bar = document.querySelector('progress');
  bar.value = Math.max(bar.value, fraction);
}

export const hasProblem = () => 'problem' in dataset;

/**
 * Shows the message 'file', 'browser' or 'crash' for good. Its button loads the page again, once the page can
 * be fetched: see index.html.
 */
export function giveUp(problem) {
  dataset.problem = problem;
  button.onclick = () => window.reloadOnceReachable(button);
}

/** Says that a file could not be loaded, and resolves when the player asks to try again. */
export function offerRetry() {
  answer ??= new Promise(resolve => {
    dataset.problem = 'file';
    button.onclick = () => {
      delete dataset.problem;
      answer = null;
      resolve();
    };
  });
  return answer;
}
