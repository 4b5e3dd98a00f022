// ---------------------
// Main function definition
// ---------------------
public class JobAppli {
   public static void main (String[] argv) {

   Job mJob = new Job();
   }
}